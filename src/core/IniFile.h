#pragma once
// A reader for sectioned key=value settings files. Section and key names are
// matched without regard to letter case; a value loses surrounding blanks and
// one pair of surrounding quotes; lines starting with ';' or '#' are comments.
#include <string>
#include <string_view>
#include <vector>

class TIniFile {
public:
    explicit TIniFile(std::string_view text);
    std::string ReadString(std::string_view section, std::string_view key,
                           const std::string& fallback) const;

private:
    struct Entry {
        std::string section, key, value;
    };
    std::vector<Entry> entries_;
};
