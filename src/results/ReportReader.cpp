#include "ReportReader.h"

#include "Cp1250.h"
#include "Selection.h"

#include <charconv>
#include <map>

namespace {

std::string Cp(const char* utf8) {
    return Utf8ToCp1250(utf8).value_or("");
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t'))
        s.remove_suffix(1);
    return s;
}

bool ParseNumber(std::string_view s, int& out, int max) {
    s = Trim(s);
    unsigned value = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (s.empty() || ec != std::errc() || end != s.data() + s.size() || value > unsigned(max))
        return false;
    out = static_cast<int>(value);
    return true;
}

bool IsLeapYear(int y) {
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

int DaysInMonth(int y, int m) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && IsLeapYear(y) ? 29 : kDays[m - 1];
}

// Splits "a<sep>b<sep>c" into three numbers; blanks around the parts allowed.
bool ThreeNumbers(std::string_view s, char sep, int (&n)[3], size_t (&width)[3]) {
    for (int i = 0; i < 3; ++i) {
        size_t cut = i < 2 ? s.find(sep) : s.size();
        if (cut == std::string_view::npos) return false;
        std::string_view part = Trim(s.substr(0, cut));
        width[i] = part.size();
        if (!ParseNumber(part, n[i], 9999)) return false;
        s.remove_prefix(i < 2 ? cut + 1 : cut);
    }
    return true;
}

int FullYear(int year, size_t width) {
    if (width <= 2) return year < 70 ? 2000 + year : 1900 + year;
    return width == 4 ? year : 0;
}

// The report's captions and the game lines, in Windows-1250 as it is written.
struct Captions {
    std::string Date = Cp("   Dátum: "), Time = Cp("   Čas: "), Total = Cp("Počet príkladov:  "),
                Right = Cp("   Správne:  "), Wrong = Cp("   Chybne:  "), Grade = Cp("   Známka:  ");
    std::map<std::string, std::pair<int, int>> Games; // "Grécko - Spájačky" -> topic, kind
    Captions() {
        for (int topic = 1; topic <= kTopicCount; ++topic)
            for (int kind = 1; kind <= 4; ++kind)
                Games[TopicTitle(topic) + KindSuffixOf(kind)] = {topic, kind};
    }
};

const Captions& Caption() {
    static const Captions c;
    return c;
}

bool StartsWith(std::string_view s, std::string_view prefix) {
    return s.substr(0, prefix.size()) == prefix;
}

bool IsRule(std::string_view line) {
    return !line.empty() && line.find_first_not_of('=') == std::string_view::npos;
}

void ReadTime(std::string_view text, ReportRecordRead& r) {
    text = Trim(text);
    bool pm = false, am = false;
    for (std::string_view mark : {"PM", "pm", "AM", "am"}) {
        if (text.size() > mark.size() && text.substr(text.size() - mark.size()) == mark) {
            (mark[0] == 'P' || mark[0] == 'p' ? pm : am) = true;
            text = Trim(text.substr(0, text.size() - mark.size()));
            break;
        }
    }
    size_t colon = text.find(':');
    if (colon == std::string_view::npos) colon = text.find('.');
    int h = 0, m = 0;
    if (colon == std::string_view::npos || !ParseNumber(text.substr(0, colon), h, 23) ||
        !ParseNumber(text.substr(colon + 1), m, 59))
        return;
    if (am || pm) {
        if (h < 1 || h > 12) return;
        h = h % 12 + (pm ? 12 : 0);
    }
    r.Hour = h;
    r.Minute = m;
}

// Line 1: "Meno: " name (padded) "   Dátum: " date "   Čas: " time.
bool ReadNameLine(std::string_view line, ReportRecordRead& r) {
    const Captions& c = Caption();
    line.remove_prefix(6); // "Meno: "
    // The name is the pupil's own text and may hold the captions too; the
    // date and time cannot.
    size_t date = line.rfind(c.Date);
    std::string_view name = line.substr(0, date);
    while (!name.empty() && name.back() == ' ')
        name.remove_suffix(1);
    r.Name = std::string(name);
    if (date == std::string_view::npos) return false; // cut off: the name may be cut too
    r.NameRead = true;
    std::string_view rest = line.substr(date + c.Date.size());
    size_t time = rest.rfind(c.Time);
    if (time == std::string_view::npos) return false;
    r.Date = ParseReportDate(rest.substr(0, time));
    ReadTime(rest.substr(time + c.Time.size()), r);
    return true;
}

// Line 3: the counts and the grade after their captions.
bool ReadCountLine(std::string_view line, ReportRecordRead& r) {
    const Captions& c = Caption();
    if (!StartsWith(line, c.Total)) return false;
    line.remove_prefix(c.Total.size());
    size_t right = line.find(c.Right), wrong = line.find(c.Wrong), grade = line.find(c.Grade);
    if (right == std::string_view::npos || wrong == std::string_view::npos ||
        grade == std::string_view::npos || !(right < wrong && wrong < grade))
        return false;
    int total = 0;
    return ParseNumber(line.substr(0, right), total, 1000) &&
           ParseNumber(line.substr(right + c.Right.size(), wrong - right - c.Right.size()), r.Right,
                       1000) &&
           ParseNumber(line.substr(wrong + c.Wrong.size(), grade - wrong - c.Wrong.size()), r.Wrong,
                       1000) &&
           ParseNumber(line.substr(grade + c.Grade.size()), r.Grade, 5) && r.Grade >= 1 &&
           total == r.Right + r.Wrong;
}

struct Line {
    std::string_view Text;
    size_t Begin, End; // End is past the line's end marks
};

std::vector<Line> LinesOf(std::string_view bytes) {
    std::vector<Line> lines;
    size_t pos = 0;
    while (pos < bytes.size()) {
        size_t eol = bytes.find_first_of("\r\n", pos);
        size_t text = eol == std::string_view::npos ? bytes.size() : eol;
        size_t next = text;
        if (next < bytes.size() && bytes[next] == '\r') ++next;
        if (next < bytes.size() && bytes[next] == '\n') ++next;
        lines.push_back({bytes.substr(pos, text - pos), pos, next});
        pos = next;
    }
    return lines;
}

} // namespace

ReportDate ParseReportDate(std::string_view text) {
    text = Trim(text);
    while (!text.empty() && text.back() == '.')
        text.remove_suffix(1); // "5. 3. 2003."
    int n[3];
    size_t w[3];
    int y = 0, m = 0, d = 0;
    if (ThreeNumbers(text, '.', n, w)) {
        d = n[0], m = n[1], y = FullYear(n[2], w[2]);
    } else if (ThreeNumbers(text, '/', n, w)) {
        m = n[0], d = n[1], y = FullYear(n[2], w[2]);
    } else if (ThreeNumbers(text, '-', n, w) && w[0] == 4) {
        y = n[0], m = n[1], d = n[2];
    }
    if (y < 1900 || m < 1 || m > 12 || d < 1 || d > DaysInMonth(y, m)) return {};
    return {y, m, d};
}

ReportContents ReadReportText(std::string_view bytes) {
    ReportContents out;
    const std::vector<Line> lines = LinesOf(bytes);
    size_t i = 0;
    while (i < lines.size()) {
        if (!StartsWith(lines[i].Text, "Meno: ")) {
            if (!Trim(lines[i].Text).empty()) ++out.Broken; // a stray line between records
            ++i;
            continue;
        }
        ReportRecordRead r;
        r.Begin = lines[i].Begin;
        // The record runs to its rule, or up to the next record when a write
        // was cut short before the rule.
        size_t last = i;
        while (last + 1 < lines.size() && !IsRule(lines[last].Text) &&
               !StartsWith(lines[last + 1].Text, "Meno: "))
            ++last;
        r.End = lines[last].End;
        bool ok = ReadNameLine(lines[i].Text, r) && last == i + 3 && IsRule(lines[last].Text);
        if (ok && StartsWith(lines[i + 1].Text, "Hra: ")) {
            auto game = Caption().Games.find(std::string(lines[i + 1].Text.substr(5)));
            ok = game != Caption().Games.end();
            if (ok) r.TopicNo = game->second.first, r.Kind = game->second.second;
        } else {
            ok = false;
        }
        ok = ok && ReadCountLine(lines[i + 2].Text, r);
        r.Whole = ok;
        if (!ok)
            ++out.Broken;
        else if (!r.Date.Known())
            ++out.UnreadDates;
        out.Records.push_back(std::move(r));
        i = last + 1;
    }
    return out;
}
