// A data file as read from disk: unscrambled, split into lines, searched for
// sections, items drawn from them and the bank checked.
#include "BankCheck.h"
#include "DataFiles.h"
#include "ItemDraw.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string bytes(reinterpret_cast<const char*>(data), size);
    ScrambleStream(bytes);
    ScrambleStream(bytes);
    LineList lines = SplitLines(bytes);
    if (SplitLines(JoinLines(lines)) != lines) __builtin_trap();
    TRandom rng;
    for (int era = 1; era <= 3; ++era) {
        auto section = FindSection(lines, era, 1 + static_cast<int>(size % 3));
        if (!section) continue;
        auto questions = BuildTestQuestions(*section, rng);
        PickUnaskedQuestion(questions, rng);
        TLChSet history(30), round(10);
        for (RowBank bank : {RowBank::Pairs, RowBank::Statements, RowBank::Pictures}) {
            LineList working = *section;
            if (auto drawn = DrawRowItems(working, bank, 5, history, round, rng))
                for (int item : *drawn) {
                    ParsePair(working[static_cast<size_t>(item)]);
                    ParseStatement(working[static_cast<size_t>(item)]);
                    BuildPictureItem(*section, item, rng);
                }
        }
    }
    if (size < 4096) CheckBank(lines, static_cast<BankKind>(size % 5), "");
    return 0;
}
