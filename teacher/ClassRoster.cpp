/*
 * Collects pupil names from the .txt files in the folder "triedy" under the data directory. A file
 * is checked for size, read whole, then scanned as text; a failure turns into a Slovak sentence in
 * Skipped and the remaining files go on. Text that passes is cut into lines, stored under the
 * file's stem as the class.
 */
#include "ClassRoster.h"

#include "Cp1250.h"
#include "Os.h"

#include <algorithm>
#include <filesystem>

namespace {

constexpr size_t kMaxListBytes = 1 << 20;

// Why the text is no class list, or empty when it is one.
std::string Unfit(std::string_view text) {
    // The loop has no step of its own: DecodeUtf8 moves pos past the character it read.
    for (size_t pos = 0; pos < text.size();) {
        auto cp = DecodeUtf8(text, pos);
        if (!cp) return "nie je v kódovaní UTF-8";
        if ((*cp < 0x20 && *cp != '\t' && *cp != '\r' && *cp != '\n') || *cp == 0x7F)
            return "obsahuje binárne údaje";
    }
    return {};
}

} // namespace

ClassListsRead ReadClassLists(const std::string& dataDir) {
    ClassListsRead out;
    std::vector<std::filesystem::path> files;
    std::error_code ec;
    // A missing folder sets ec, so the loop body is not entered and the result stays empty,
    // without a note.
    for (std::filesystem::directory_iterator it(dataDir + "triedy", ec), end; !ec && it != end;
         it.increment(ec)) {
        std::error_code typeEc;
        if (it->path().extension() == ".txt" && it->is_regular_file(typeEc))
            files.push_back(it->path());
    }
    // Directory order is unspecified; sorting puts the classes in name order.
    std::sort(files.begin(), files.end());
    for (const auto& file : files) {
        const std::string name = file.filename().string();
        std::error_code sizeEc;
        auto size = std::filesystem::file_size(file, sizeEc);
        std::optional<std::string> text;
        std::string why;
        if (sizeEc || size > kMaxListBytes)
            why = "je väčší ako 1 MB";
        else if (!(text = os::ReadWholeFile(file.string())))
            why = "sa nedá prečítať";
        else
            why = Unfit(*text);
        if (!why.empty()) {
            out.Skipped.push_back("Zoznam triedy " + name + " " + why + "; vynechávam ho.");
            continue;
        }
        const std::string cls = file.stem().string();
        size_t start = 0;
        while (start < text->size()) {
            size_t end = text->find('\n', start);
            if (end == std::string::npos) end = text->size();
            std::string line = text->substr(start, end - start);
            start = end + 1;
            size_t a = line.find_first_not_of(" \t\r"), b = line.find_last_not_of(" \t\r");
            // The npos test must come first, because line[a] is out of range on a blank line.
            if (a == std::string::npos || line[a] == '#') continue;
            out.Entries.push_back({cls, line.substr(a, b - a + 1)});
        }
    }
    return out;
}
