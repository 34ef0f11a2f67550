#pragma once
// The class lists of the data directory, folder "triedy": one UTF-8 text
// file a class, named after it ("7.A.txt"), one pupil a line; blank lines and
// lines starting with "#" are skipped.
#include <string>
#include <vector>

struct ClassListEntry {
    std::string Class; // "7.A"
    std::string Name;  // as the list writes it, without blanks around
};

struct ClassListsRead {
    std::vector<ClassListEntry> Entries; // classes by name, pupils in list order
    std::vector<std::string> Skipped;    // lists left out, each with its reason
};

// A list that is not UTF-8, holds binary bytes or is over 1 MB is left out.
ClassListsRead ReadClassLists(const std::string& dataDir);
