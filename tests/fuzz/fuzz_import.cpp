// A teacher's file of own questions: the size and text test, the GIFT and CSV
// readers and the checks of every question they find.
#include "Import.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string bytes(reinterpret_cast<const char*>(data), size);
    if (NotQuestionText(bytes)) return 0;
    const std::string text = DecodeText(bytes);
    for (const ParsedFile& parsed : {ParseGift(text), ParseCsv(text)}) {
        std::vector<std::string> known[3];
        CheckedItems checked = CheckOwnItems(
            parsed.Items, known, [](const std::string& s) { return int(s.size()) * 7; });
        for (const auto& [kind, lines] : checked.Accepted)
            for (const auto& line : lines)
                if (line.empty() || line.find('[') != std::string::npos) __builtin_trap();
    }
    return 0;
}
