#include "PupilName.h"

#include "Cp1250.h"

#include <algorithm>

namespace {

// The plain letters of U+00C0..U+017F (Latin-1 and Latin Extended-A, which
// hold every letter of Windows-1250); empty for the signs × and ÷.
constexpr const char* kPlainLatin[0x180 - 0xC0] = {
    "a", "a", "a",  "a",  "a", "a", "ae", "c",  "e",  "e", "e", "e", "i",  "i",  "i", "i", "d", "n",
    "o", "o", "o",  "o",  "o", "",  "o",  "u",  "u",  "u", "u", "y", "th", "ss", "a", "a", "a", "a",
    "a", "a", "ae", "c",  "e", "e", "e",  "e",  "i",  "i", "i", "i", "d",  "n",  "o", "o", "o", "o",
    "o", "",  "o",  "u",  "u", "u", "u",  "y",  "th", "y", "a", "a", "a",  "a",  "a", "a", "c", "c",
    "c", "c", "c",  "c",  "c", "c", "d",  "d",  "d",  "d", "e", "e", "e",  "e",  "e", "e", "e", "e",
    "e", "e", "g",  "g",  "g", "g", "g",  "g",  "g",  "g", "h", "h", "h",  "h",  "i", "i", "i", "i",
    "i", "i", "i",  "i",  "i", "i", "ij", "ij", "j",  "j", "k", "k", "k",  "l",  "l", "l", "l", "l",
    "l", "l", "l",  "l",  "l", "n", "n",  "n",  "n",  "n", "n", "n", "n",  "n",  "o", "o", "o", "o",
    "o", "o", "oe", "oe", "r", "r", "r",  "r",  "r",  "r", "s", "s", "s",  "s",  "s", "s", "s", "s",
    "t", "t", "t",  "t",  "t", "t", "u",  "u",  "u",  "u", "u", "u", "u",  "u",  "u", "u", "u", "u",
    "w", "w", "y",  "y",  "y", "z", "z",  "z",  "z",  "z", "z", "s",
};

bool IsBlank(char32_t cp) {
    return cp <= U' ' || cp == 0x7F || cp == 0xA0;
}

} // namespace

std::vector<std::string> FoldedWords(std::string_view utf8) {
    std::vector<std::string> words;
    std::string word;
    auto endWord = [&] {
        if (!word.empty()) words.push_back(std::move(word));
        word.clear();
    };
    for (size_t pos = 0; pos < utf8.size();) {
        std::optional<char32_t> cp = DecodeUtf8(utf8, pos);
        if (!cp) continue; // a malformed byte says nothing about the name
        if (IsBlank(*cp))
            endWord();
        else if (*cp < 0x80)
            word += static_cast<char>(*cp >= U'A' && *cp <= U'Z' ? *cp - U'A' + U'a' : *cp);
        else if (*cp >= 0xC0 && *cp < 0x180)
            word += kPlainLatin[*cp - 0xC0];
        else
            AppendUtf8(word, *cp);
    }
    endWord();
    return words;
}

namespace {

std::string Joined(const std::vector<std::string>& words, size_t from = 0) {
    std::string out;
    for (size_t i = from; i < words.size(); ++i) {
        if (i > from) out += ' ';
        out += words[i];
    }
    return out;
}

} // namespace

std::string FoldText(std::string_view utf8) {
    return Joined(FoldedWords(utf8));
}

std::string FoldName(std::string_view utf8) {
    std::vector<std::string> words = FoldedWords(utf8);
    std::sort(words.begin(), words.end());
    return Joined(words);
}

std::string FoldNameCp1250(std::string_view cp1250) {
    return FoldName(Cp1250ToUtf8(cp1250));
}

bool NameStartsWithTyped(std::string_view nameUtf8, std::string_view typedUtf8) {
    const std::vector<std::string> typed = FoldedWords(typedUtf8);
    if (typed.empty()) return false;
    std::vector<std::string> words = FoldedWords(nameUtf8);
    // The words typed whole are words of the name, in any order...
    for (size_t i = 0; i + 1 < typed.size(); ++i) {
        auto it = std::find(words.begin(), words.end(), typed[i]);
        if (it == words.end()) return false;
        words.erase(it);
    }
    // ...and the word being typed begins one of the others.
    return std::any_of(words.begin(), words.end(),
                       [&](const std::string& w) { return w.starts_with(typed.back()); });
}
