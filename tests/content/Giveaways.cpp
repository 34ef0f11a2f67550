#include "Giveaways.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>

namespace {

// Decodes UTF-8; a byte that starts no valid sequence becomes U+FFFD.
std::u32string Decode(std::string_view s) {
    std::u32string out;
    for (size_t i = 0; i < s.size();) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        int n = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
        char32_t cp = n == 0 ? c : n == 1 ? c & 0x1F : n == 2 ? c & 0x0F : c & 0x07;
        bool ok = n >= 0;
        for (int k = 1; ok && k <= n; ++k) {
            if (i + k >= s.size()) {
                ok = false;
                break;
            }
            unsigned char d = static_cast<unsigned char>(s[i + k]);
            if ((d >> 6) != 2) ok = false;
            cp = (cp << 6) | (d & 0x3F);
        }
        if (!ok) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        out.push_back(cp);
        i += n + 1;
    }
    return out;
}

std::string Encode(const std::u32string& s) {
    std::string out;
    for (char32_t c : s) {
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

// Letters of the banks: ASCII, Latin-1 and Latin Extended-A/B (the Slovak,
// Czech, Hungarian and German letters among them).
bool IsLetter(char32_t c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
           (c >= 0xC0 && c <= 0x24F && c != 0xD7 && c != 0xF7);
}

char32_t Lower(char32_t c) {
    if (c >= 'A' && c <= 'Z') return c + 32;
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 0x20;
    if (c == 0x178) return 0xFF;
    // Latin Extended-A pairs capital and small letter; the capital sits on the
    // even code point except from Ĺ to Ň and from Ź to Ž.
    bool oddCapitals = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
    if (c >= 0x100 && c <= 0x17F && c != 0x138 && c != 0x149 && c != 0x17F)
        return (c % 2 == 1) == oddCapitals ? c + 1 : c;
    return c;
}

// Slovak words of four letters or more that carry no content of their own.
const std::set<std::u32string>& FunctionWords() {
    static const std::set<std::u32string> words = [] {
        const char* list[] = {
            "ktorý",  "ktorá",  "ktoré",   "ktorí",   "ktorého", "ktorej",  "ktorému", "ktorom",
            "ktorou", "ktorým", "ktorých", "ktorými", "bola",    "bolo",    "boli",    "bude",
            "budú",   "mali",   "mala",    "malo",    "jeho",    "jeden",   "jedna",   "jedno",
            "tento",  "táto",   "toto",    "tieto",   "tohto",   "tejto",   "tomto",   "týchto",
            "tomu",   "tými",   "tých",    "alebo",   "kedy",    "koho",    "čoho",    "prečo",
            "podľa",  "počas",  "medzi",   "pred",    "potom",   "okrem",   "proti",   "najmä",
            "veľmi",  "však",   "ešte",    "tiež",    "preto",   "teda",    "svoj",    "svoja",
            "svoje",  "svojho", "svojej",  "svojim",  "svojou",  "svojich", "svojimi", "sami",
            "samo",   "nich",   "nimi",    "naše",    "nemu",    "ňomu",    "ňou",     "ktorú",
            "akým",   "akou",   "aké",     "aká",     "aký",     "akého",   "akej",    "akom",
            "akých",  "akými",  "všetky",  "všetci",  "celý",    "celá",    "celé",    "koľko",
            "odkiaľ", "kadiaľ", "stal",    "stala",   "stalo",   "stali",
        };
        std::set<std::u32string> s;
        for (const char* w : list)
            s.insert(Decode(w));
        return s;
    }();
    return words;
}

size_t Length(std::string_view utf8) {
    return Decode(utf8).size();
}

std::string Trim(std::string s) {
    while (!s.empty() && (s.back() == '\r' || s.back() == '\n' || s.back() == ' '))
        s.pop_back();
    return s;
}

} // namespace

std::vector<std::u32string> ContentWords(std::string_view utf8) {
    std::vector<std::u32string> words;
    std::u32string word;
    auto flush = [&] {
        if (word.size() >= 4 && !FunctionWords().count(word)) words.push_back(word);
        word.clear();
    };
    for (char32_t c : Decode(utf8)) {
        if (IsLetter(c))
            word.push_back(Lower(c));
        else
            flush();
    }
    flush();
    return words;
}

bool SameWord(const std::u32string& a, const std::u32string& b) {
    size_t shorter = std::min(a.size(), b.size());
    if (shorter == 0) return false;
    size_t need = std::min<size_t>(5, shorter - 1);
    size_t common = 0;
    while (common < shorter && a[common] == b[common])
        ++common;
    return common >= need;
}

namespace {

// The first content word of `text` that `question` also has, or empty.
std::u32string SharedWord(const std::vector<std::u32string>& question, std::string_view text) {
    for (const auto& w : ContentWords(text))
        for (const auto& q : question)
            if (SameWord(w, q)) return w;
    return {};
}

} // namespace

std::string GiveawayReason(std::string_view question, std::string_view right,
                           std::string_view wrong1, std::string_view wrong2) {
    std::vector<std::string> reasons;
    auto q = ContentWords(question);
    std::u32string shared = SharedWord(q, right);
    if (!shared.empty() && SharedWord(q, wrong1).empty() && SharedWord(q, wrong2).empty())
        reasons.push_back("správna odpoveď opakuje slovo otázky „" + Encode(shared) + "“");
    size_t longerWrong = std::max(Length(wrong1), Length(wrong2));
    if (Length(right) > 2 * longerWrong)
        reasons.push_back("správna odpoveď má " + std::to_string(Length(right)) +
                          " znakov, dlhšia nesprávna len " + std::to_string(longerWrong));
    std::string out;
    for (const auto& r : reasons)
        out += (out.empty() ? "" : "; ") + r;
    return out;
}

GiveawayReport CheckGiveaways(const std::string& contentDir, const std::string& exceptionsFile) {
    namespace fs = std::filesystem;
    GiveawayReport report;

    // topic|question -> used?
    std::map<std::pair<std::string, std::string>, bool> exceptions;
    std::ifstream ex(exceptionsFile);
    if (!ex) report.Errors.push_back(exceptionsFile + ": nedá sa čítať");
    std::string line;
    for (int n = 1; std::getline(ex, line); ++n) {
        line = Trim(line);
        if (line.empty() || line[0] == '#') continue;
        size_t a = line.find('|');
        size_t b = a == std::string::npos ? a : line.find('|', a + 1);
        if (b == std::string::npos || Trim(line.substr(b + 1)).empty()) {
            report.Errors.push_back(exceptionsFile + ":" + std::to_string(n) +
                                    ": treba „téma|otázka|dôvod“");
            continue;
        }
        exceptions[{line.substr(0, a), line.substr(a + 1, b - a - 1)}] = false;
    }

    std::vector<fs::path> files;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(fs::path(contentDir) / "test", ec))
        if (e.path().extension() == ".txt") files.push_back(e.path());
    if (ec) report.Errors.push_back(contentDir + "/test: " + ec.message());
    std::sort(files.begin(), files.end());

    for (const auto& path : files) {
        std::ifstream in(path);
        std::vector<std::string> lines;
        while (std::getline(in, line))
            lines.push_back(Trim(line));
        std::string topic = path.stem().string();
        if (lines.empty() || lines[0] != "[" + topic + "]" || (lines.size() - 1) % 4 != 0) {
            report.Errors.push_back(path.string() + ": čakám hlavičku [" + topic +
                                    "] a záznamy po štyroch riadkoch");
            continue;
        }
        for (size_t i = 1; i + 3 < lines.size(); i += 4) {
            ++report.Items;
            std::string reason = GiveawayReason(lines[i], lines[i + 1], lines[i + 2], lines[i + 3]);
            if (reason.empty()) continue;
            auto it = exceptions.find({topic, lines[i]});
            if (it != exceptions.end()) {
                it->second = true;
                ++report.Excepted;
                continue;
            }
            report.Found.push_back({topic, lines[i], reason + ": „" + lines[i + 1] + "“"});
        }
    }
    for (const auto& [key, used] : exceptions)
        if (!used)
            report.Errors.push_back(exceptionsFile + ": výnimka " + key.first + "|" + key.second +
                                    " nezodpovedá žiadnej prezradenej otázke");
    return report;
}
