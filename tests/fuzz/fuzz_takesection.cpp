// A tab.dat edited by hand or damaged: any lines, any table taken, ranked and
// put back; what is recovered of a damaged file reads cleanly.
#include "DataFiles.h"
#include "ResultsStore.h"
#include "Selection.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 3) return 0;
    const int era = 1 + data[0] % 6, topic = 1 + data[1] % 7, kind = 1 + data[2] % 4;
    const std::string text(reinterpret_cast<const char*>(data + 3), size - 3);
    LineList lines = SplitLines(text);

    // A finished game entered into the table as it is in the file.
    TableUse use{ResultsHeader(era, topic, kind), std::nullopt};
    if (!lines.empty()) {
        ResultRow row = ParseRowLine(lines.front());
        row.Name = TableName(row.Name);
        if (row.Name.empty()) row.Name = " ";
        use.Result = row;
    }
    ApplyTableUse(lines, use);
    // The table is now the last section, of ten rows, and reads back the same.
    if (lines.size() < 11 || lines[lines.size() - 11] != use.Header) __builtin_trap();
    LineList again = lines;
    ApplyTableUse(again, {use.Header, std::nullopt});
    if (again != lines) __builtin_trap();

    // What is recovered of any file reads cleanly, and a clean file is
    // recovered unchanged.
    LineList recovered = RecoverTabLines(text);
    if (!TabTextIsClean(JoinLines(recovered))) __builtin_trap();
    if (TabTextIsClean(text) && recovered != SplitLines(text)) __builtin_trap();
    return 0;
}
