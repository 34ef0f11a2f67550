// A tab.dat edited by hand: any lines, any table taken, ranked and put back.
#include "DataFiles.h"
#include "ResultsStore.h"
#include "Selection.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 3) return 0;
    EraNo = static_cast<uint8_t>(1 + data[0] % 6);
    TopicInEra = static_cast<uint8_t>(1 + data[1] % 7);
    GameKind = static_cast<uint8_t>(1 + data[2] % 4);
    TabData = SplitLines(std::string(reinterpret_cast<const char*>(data + 3), size - 3));
    size_t before = TabData.size();
    TResultsStore store;
    store.TakeSection();
    if (TabData.size() > before) __builtin_trap();
    store.TableRows[11] = ParseRowLine(TabData.empty() ? std::string() : TabData.front());
    store.RankLastRow();
    store.PutSection();
    // What was put back is read back the same.
    TResultsStore again;
    again.TakeSection();
    for (size_t i = 1; i <= 10; ++i)
        if (RowLine(again.TableRows[i]) != RowLine(store.TableRows[i]) && store.TableRows[i].Grade != 0)
            __builtin_trap();
    return 0;
}
