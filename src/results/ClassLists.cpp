/*
 * Turns the class files of the data directory into lists in memory and answers questions about
 * them by name. ReadClassLists finds and sorts the files, has ParseClassList check and split each
 * text, and files the result under either Classes or Skipped. ClassOf and SuggestNames then walk
 * those lists in order, comparing folded names, and keep nothing between calls.
 */
#include "ClassLists.h"

#include "Cp1250.h"
#include "Os.h"
#include "PupilName.h"

#include <algorithm>
#include <filesystem>
#include <set>
#include <system_error>

namespace fs = std::filesystem;

namespace {

// A bare ".txt" is refused too, so the class name left after cutting the ending is never empty.
bool EndsWithTxt(const std::string& name) {
    if (name.size() <= 4) return false;
    std::string ext = name.substr(name.size() - 4);
    std::transform(ext.begin(), ext.end(), ext.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    return ext == ".txt";
}

// The result is a view into the caller's text and lives no longer than it. Dropping '\r' lets
// files with Windows line ends through.
std::string_view Trimmed(std::string_view s) {
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
    while (!s.empty() && blank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && blank(s.back()))
        s.remove_suffix(1);
    return s;
}

} // namespace

// All checks come before the first pupil is added, so on false `list.Pupils` is empty and `why`
// holds the reason.
bool ParseClassList(std::string_view text, ClassList& list, std::string& why) {
    list.Pupils.clear();
    if (text.size() > kMaxClassListBytes) {
        why = "je väčší ako 1 MB";
        return false;
    }
    if (text.starts_with("\xEF\xBB\xBF"))
        text.remove_prefix(3); // a byte-order mark of Windows editors
    if (!IsValidUtf8(text)) {
        why = "nie je v kódovaní UTF-8";
        return false;
    }
    for (unsigned char c : text)
        if (c < 0x20 && c != '\t' && c != '\r' && c != '\n') {
            why = "nie je textový súbor";
            return false;
        }
    while (!text.empty()) {
        size_t nl = text.find('\n');
        std::string_view line = Trimmed(text.substr(0, nl));
        // The last line may lack a line end; then everything left is consumed. "Eva\r\n# x\nJan"
        // gives Eva and Jan.
        text.remove_prefix(nl == std::string_view::npos ? text.size() : nl + 1);
        if (line.empty() || line.front() == '#') continue;
        list.Pupils.emplace_back(line);
    }
    return true;
}

ClassLists ReadClassLists(const std::string& dataDir) {
    ClassLists out;
    const fs::path folder = fs::path(dataDir) / kClassListFolder;
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) return out;
    std::vector<std::string> names;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::string name = it->path().filename().string();
        if (EndsWithTxt(name) && it->is_regular_file(ec)) names.push_back(name);
    }
    // Directory order is unspecified; sorting by bytes fixes which class wins in ClassOf, and
    // "10.A.txt" comes before "7.A.txt".
    std::sort(names.begin(), names.end());
    for (const std::string& name : names) {
        const std::string path = (folder / name).string();
        std::string why;
        ClassList list;
        list.Name = name.substr(0, name.size() - 4);
        std::error_code sizeError;
        auto size = fs::file_size(path, sizeError);
        std::optional<std::string> text;
        if (!sizeError && size > kMaxClassListBytes)
            why = "je väčší ako 1 MB";
        else if (!(text = os::ReadWholeFile(path)))
            why = "nedá sa prečítať";
        // An empty `why` here means `text` holds a value. If it is still empty in the else branch,
        // only the name check can have failed.
        if (why.empty() && ParseClassList(*text, list, why) && IsValidUtf8(list.Name))
            out.Classes.push_back(std::move(list));
        else
            out.Skipped.push_back("Orvalda Kronela: zoznam triedy " + path + " je vynechaný: " +
                                  (why.empty() ? "jeho meno nie je v kódovaní UTF-8" : why) + ".");
    }
    return out;
}

std::string ClassOf(const ClassLists& lists, std::string_view nameUtf8) {
    const std::string pupil = FoldName(nameUtf8);
    // Without this, an empty name would match any listed line that also folds to nothing.
    if (pupil.empty()) return {};
    for (const ClassList& list : lists.Classes)
        for (const std::string& listed : list.Pupils)
            if (FoldName(listed) == pupil) return list.Name;
    return {};
}

std::vector<std::string> SuggestNames(const ClassLists& lists, std::string_view typedUtf8,
                                      size_t max) {
    std::vector<std::string> out;
    std::set<std::string> taken;
    for (const ClassList& list : lists.Classes)
        for (const std::string& listed : list.Pupils) {
            if (out.size() >= max) return out;
            // The name is marked as taken only once it matches; a pupil listed in two classes
            // keeps the first spelling.
            if (NameStartsWithTyped(listed, typedUtf8) && taken.insert(FoldName(listed)).second)
                out.push_back(listed);
        }
    return out;
}
