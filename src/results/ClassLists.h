#pragma once
// Class lists: the teacher may keep, in the data directory's folder
// "triedy", one UTF-8 text file per class named after it ("7.A.txt"), one
// pupil a line; blank lines and lines starting with "#" are skipped. The setup
// screen suggests the listed names while the pupil types, and the game log
// and the overview tell a pupil's class by their folded name.
#include <string>
#include <string_view>
#include <vector>

inline constexpr const char* kClassListFolder = "triedy";
// A list bigger than this is no class list.
inline constexpr size_t kMaxClassListBytes = 1 << 20;

struct ClassList {
    std::string Name;                // the file name without ".txt", UTF-8
    std::vector<std::string> Pupils; // as listed, UTF-8, without surrounding blanks
};

struct ClassLists {
    std::vector<ClassList> Classes; // by name
    // One Slovak line for every file that was skipped (not UTF-8, binary,
    // over 1 MB, unreadable), for standard error.
    std::vector<std::string> Skipped;
    bool Empty() const { return Classes.empty(); }
};

// The lists of `dataDir` + "triedy/" (files ending ".txt", any case). No
// folder, no lists.
ClassLists ReadClassLists(const std::string& dataDir);
// One list from its text; false when the text is no class list.
bool ParseClassList(std::string_view text, ClassList& list, std::string& why);

// The class whose list holds the pupil (names compared folded; the first
// class by name when several do), or empty.
std::string ClassOf(const ClassLists& lists, std::string_view nameUtf8);

// The listed names offered for what has been typed so far (NameStartsWithTyped),
// at most `max`, in the order of the lists, each pupil once.
std::vector<std::string> SuggestNames(const ClassLists& lists, std::string_view typedUtf8,
                                      size_t max = 6);
