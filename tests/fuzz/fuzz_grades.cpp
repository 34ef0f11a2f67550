#include "Grades.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ParseGrades(std::string_view(reinterpret_cast<const char*>(data), size));
    for (int right = 0; right <= 20; right += 3)
        for (int wrong = 0; wrong <= 20; wrong += 4) {
            GradeResult r = GradeFor(static_cast<uint8_t>(right), static_cast<uint8_t>(wrong));
            if (r.Grade < 1 || r.Grade > 5 || r.Percent > 100) __builtin_trap();
        }
    return 0;
}
