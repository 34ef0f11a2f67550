/*
 * Turns counts of right and wrong answers into a percentage and a grade, using five percent bands.
 * LoadGrades or ParseGrades fills the shared GradeBands, and GradeFor reads whatever they hold at
 * that moment. Missing or malformed lines fall back to the default bands, so grading works without
 * a file.
 */
#include "Grades.h"

#include "DataFiles.h"
#include "Os.h"
#include "Settings.h"

#include <cfenv>
#include <charconv>
#include <cmath>

const std::array<GradeBand, 5> kDefaultGradeBands = {{
    {90, 100, 1},
    {75, 89, 2},
    {50, 74, 3},
    {30, 49, 4},
    {0, 29, 5},
}};

std::array<GradeBand, 5> GradeBands = kDefaultGradeBands;

namespace {

std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

// Leaves `out` alone on failure. The unsigned type makes from_chars refuse a minus sign.
bool ParsePercent(std::string_view s, uint8_t& out) {
    s = Trim(s);
    unsigned value = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (ec != std::errc() || end != s.data() + s.size() || s.empty() || value > 100) return false;
    out = static_cast<uint8_t>(value);
    return true;
}

bool ParseBandLine(std::string_view line, GradeBand& band) {
    size_t first = line.find('|');
    if (first == std::string_view::npos) return false;
    size_t second = line.find('|', first + 1);
    if (second == std::string_view::npos) return false;
    // Works on a copy, so a line like "80|x|" cannot leave a half-changed band.
    GradeBand b = band;
    if (!ParsePercent(line.substr(0, first), b.Low) ||
        !ParsePercent(line.substr(first + 1, second - first - 1), b.High) || b.Low > b.High)
        return false;
    band = b;
    return true;
}

} // namespace

GradesStatus ParseGrades(std::string_view text) {
    GradeBands = kDefaultGradeBands;
    LineList lines = SplitLines(text);
    bool repaired = false;
    for (size_t i = 0; i < GradeBands.size(); ++i) {
        // The grade comes from the line's position; text after the second bar is ignored.
        GradeBands[i].Grade = static_cast<uint8_t>(i + 1);
        if (i >= lines.size() || !ParseBandLine(lines[i], GradeBands[i])) repaired = true;
    }
    return repaired ? GradesStatus::Repaired : GradesStatus::Loaded;
}

GradesStatus LoadGrades() {
    auto text = os::ReadWholeFile(HdDir + "Znamky.dat");
    if (!text) {
        GradeBands = kDefaultGradeBands;
        return GradesStatus::Missing;
    }
    return ParseGrades(*text);
}

GradeResult GradeFor(uint8_t right, uint8_t wrong) {
    GradeResult r;
    unsigned total = unsigned(right) + unsigned(wrong);
    if (total > 0) {
        // The quotient first, then the scaling: the halfway cases depend on it.
        long double quotient = static_cast<long double>(right) / static_cast<long double>(total);
        long double scaled = quotient * 100.0L;
        int old = std::fegetround();
        // Halves go to the even number: 1 of 8 is 12.5 and gives 12, 3 of 8 is 37.5 and gives 38.
        // The caller's rounding mode is put back afterwards.
        std::fesetround(FE_TONEAREST);
        r.Percent = static_cast<uint8_t>(std::nearbyintl(scaled));
        std::fesetround(old);
    }
    // Loaded bands may leave gaps; the nearest band then decides, the earlier one on a tie. With
    // 90-100 and 70-80, 85 is 5 from both and gets the first.
    int nearest = 0, nearestDistance = 1000;
    for (const auto& band : GradeBands) {
        if (band.Low <= r.Percent && r.Percent <= band.High) {
            r.Grade = band.Grade;
            return r;
        }
        int distance = r.Percent < band.Low ? band.Low - r.Percent : r.Percent - band.High;
        if (distance < nearestDistance) {
            nearestDistance = distance;
            nearest = band.Grade;
        }
    }
    r.Grade = static_cast<uint8_t>(nearest ? nearest : 5);
    return r;
}
