// The game log and the class lists are written by other copies and by the
// teacher's editors: whatever they hold reads without a crash, and every row
// read back writes as a row that reads the same.
#include "ClassLists.h"
#include "Cp1250.h"
#include "GameLog.h"
#include "PupilName.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    GamesLog games = ParseGamesLog(text);
    for (const GameRow& row : games.Rows) {
        GamesLog again = ParseGamesLog(GameRowLine(row));
        if (again.Rows.size() != 1 || !(again.Rows[0] == row)) __builtin_trap();
        if (!ParseLogTime(row.Time)) __builtin_trap();
    }
    AnswersLog answers = ParseAnswersLog(text);
    for (const AnswerRow& row : answers.Rows) {
        AnswersLog again = ParseAnswersLog(AnswerRowLine(row));
        if (again.Rows.size() != 1 || !(again.Rows[0] == row)) __builtin_trap();
    }
    ClassList list;
    std::string why;
    if (ParseClassList(text, list, why))
        for (const std::string& name : list.Pupils)
            if (!IsValidUtf8(FoldName(name))) __builtin_trap();
    return 0;
}
