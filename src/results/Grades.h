#pragma once
// School grades 1 (best) to 5 from the share of right answers. The five
// percentage bands come from Znamky.dat in the data directory, one line a
// grade: "low|high|".
#include <array>
#include <cstdint>
#include <string_view>

struct GradeBand {
    uint8_t Low = 0;
    uint8_t High = 0;
    uint8_t Grade = 0;
};

extern std::array<GradeBand, 5> GradeBands;

// The bands used when Znamky.dat is missing or a line of it is unusable; the
// same as the file installed with the program.
extern const std::array<GradeBand, 5> kDefaultGradeBands;

enum class GradesStatus { Loaded, Missing, Repaired };

// Reads the bands from the text of Znamky.dat. A line that is missing or
// does not hold "number|number|" with numbers 0..100 keeps the default band
// of its grade (Repaired).
GradesStatus ParseGrades(std::string_view text);

// Reads HdDir + "Znamky.dat"; Missing (and the default bands) when it cannot.
GradesStatus LoadGrades();

struct GradeResult {
    uint8_t Percent = 0;
    uint8_t Grade = 0;
};

// Percent = right / (right + wrong) × 100 rounded half to even; the first band
// holding it gives the grade. A percentage in no band takes the band nearest
// to it (the better grade on a tie), so a result never goes without a grade.
// No answers at all count as 0 per cent.
GradeResult GradeFor(uint8_t right, uint8_t wrong);
