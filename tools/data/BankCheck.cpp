#include "BankCheck.h"

#include "Cp1250.h"
#include "ItemDraw.h"
#include "ResultsStore.h"
#include "Selection.h"
#include "Settings.h"
#include "Os.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <regex>

namespace {

struct Checker {
    const LineList& lines;
    std::vector<std::string> faults;

    void Fault(size_t lineIndex, const std::string& what) {
        faults.push_back("riadok " + std::to_string(lineIndex + 1) + ": " + what);
    }
    void Fault(const std::string& what) { faults.push_back(what); }

    static std::string Quote(const std::string& line) {
        std::string shown = line.size() > 60 ? line.substr(0, 60) + "..." : line;
        return "\"" + Cp1250ToUtf8(shown) + "\"";
    }
};

int ParseSmall(const std::string& digits) {
    int value = 0;
    auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    return ec == std::errc() && end == digits.data() + digits.size() ? value : 0;
}

std::string TopicLabel(int era, int topic) {
    return BankHeader(era, topic) + " (" + Cp1250ToUtf8(TopicTitle(TopicNumber(era, topic))) + ")";
}

// Headers, stray "[" and text outside sections; returns the line index of the
// first header of every topic.
std::map<std::string, size_t> CheckStructure(Checker& c, const std::regex& header, bool tab) {
    std::map<std::string, size_t> first;
    bool inSection = false;
    for (size_t i = 0; i < c.lines.size(); ++i) {
        const std::string& line = c.lines[i];
        std::smatch m;
        if (std::regex_match(line, m, header)) {
            // A number too long for an int names no topic either.
            int era = ParseSmall(m[1]), topic = ParseSmall(m[2]);
            if (TopicNumber(era, topic) == 0) c.Fault(i, "hlavička " + line + " nepatrí žiadnej téme");
            else if (first.count(line)) c.Fault(i, "sekcia " + line + " je v súbore druhýkrát; program ju nepoužije");
            else first[line] = i;
            inSection = true;
        } else if (line.find('[') != std::string::npos) {
            c.Fault(i, "znak \"[\" smie byť len v hlavičke sekcie, tu ukončí sekciu predčasne: " + Checker::Quote(line));
        } else if (!inSection && !(tab && line.empty())) {
            c.Fault(i, "text pred prvou hlavičkou sa nikdy nepoužije: " + Checker::Quote(line));
        }
    }
    return first;
}

void CheckQuestionSection(Checker& c, BankKind kind, int era, int topic, size_t headerLine,
                          const LineList& section, const std::string& cdDir) {
    const std::string label = TopicLabel(era, topic);
    auto at = [&](size_t k) { return headerLine + 1 + k; };
    for (size_t k = 0; k < section.size(); ++k) {
        const std::string& line = section[k];
        if (line.empty()) {
            c.Fault(at(k), label + ": prázdny riadok");
            continue;
        }
        if (kind == BankKind::Spoj && line.find('|') == std::string::npos)
            c.Fault(at(k), label + ": dvojici chýba znak \"|\" medzi pojmom a jeho partnerom: " + Checker::Quote(line));
        if (kind == BankKind::Spr && line.front() != '#' &&
            (line.size() < 3 || line[0] < '0' || line[0] > '9'))
            c.Fault(at(k), label + ": tvrdenie musí začínať číslicou (1 pravdivé, 0 nepravdivé), medzerou a textom: " +
                               Checker::Quote(line));
    }
    size_t group = kind == BankKind::Test ? 4 : kind == BankKind::Obr ? 5 : 1;
    if (section.size() % group != 0)
        c.Fault(at(section.size() - section.size() % group),
                label + ": posledné riadky netvoria celú úlohu (" + std::to_string(group) + " riadky na úlohu) a nepoužijú sa");

    size_t usable = 0;
    if (kind == BankKind::Test) {
        usable = section.size() / 4;
    } else {
        RowBank bank = kind == BankKind::Spoj ? RowBank::Pairs : kind == BankKind::Spr ? RowBank::Statements
                                                                                       : RowBank::Pictures;
        usable = DrawableItems(section, bank, TLChSet(0)).size();
    }
    if (usable < static_cast<size_t>(kFullGame))
        c.Fault(label + ": len " + std::to_string(usable) + " použiteľných úloh, hra s " + std::to_string(kFullGame) +
                " príkladmi ich potrebuje " + std::to_string(kFullGame));

    if (kind == BankKind::Obr) {
        for (size_t b = 0; b + 4 < section.size(); b += 5) {
            const std::string& photo = section[b + 4];
            if (photo.empty() || photo.find('/') != std::string::npos || photo.find('\\') != std::string::npos) {
                c.Fault(at(b + 4), label + ": názov fotografie musí byť len meno súboru: " + Checker::Quote(photo));
                continue;
            }
            if (!cdDir.empty() && !os::FileExists(ResolveCaseInsensitive(cdDir, "bmp\\foto\\" + photo)))
                c.Fault(at(b + 4), label + ": fotografia " + Checker::Quote(photo) + " nie je v priečinku bmp/foto");
        }
    }
}

void CheckQuestionBank(Checker& c, BankKind kind, const std::string& cdDir) {
    static const std::regex header(R"(\[([0-9]+)-([0-9]+)\])");
    auto first = CheckStructure(c, header, false);
    for (int era = 1; era <= kEraCount; ++era) {
        for (int topic = 1; topic <= EraTopicCount[era]; ++topic) {
            auto section = FindSection(c.lines, era, topic);
            auto it = first.find(BankHeader(era, topic));
            if (!section || it == first.end()) {
                c.Fault("chýba sekcia " + TopicLabel(era, topic));
                continue;
            }
            CheckQuestionSection(c, kind, era, topic, it->second, *section, cdDir);
        }
    }
}

void CheckResultsTable(Checker& c) {
    static const std::regex header(R"(\[([0-9]+)-([0-9]+)-[tsro]\])");
    auto first = CheckStructure(c, header, true);
    for (const auto& [name, h] : first) {
        size_t rows = 0;
        size_t i = h + 1;
        for (; i < c.lines.size() && c.lines[i].find('[') == std::string::npos; ++i, ++rows) {
            const std::string& line = c.lines[i];
            ResultRow row = ParseRowLine(line);
            bool blank = row.Grade == 0;
            bool blankLine = line.rfind(" |0|0|0", 0) == 0 && line.size() == 7;
            if (blank && !blankLine)
                c.Fault(i, name + ": riadok výsledku nemá tvar meno|správne|chybne|známka: " + Checker::Quote(line));
        }
        if (rows != 10)
            c.Fault(h, name + ": tabuľka má " + std::to_string(rows) + " riadkov namiesto 10");
    }
}

} // namespace

bool ParseBankKind(const std::string& name, BankKind& kind) {
    static const std::map<std::string, BankKind> kinds = {
        {"test", BankKind::Test}, {"spoj", BankKind::Spoj}, {"spr", BankKind::Spr},
        {"obr", BankKind::Obr},   {"tab", BankKind::Tab},
    };
    auto it = kinds.find(name);
    if (it == kinds.end()) return false;
    kind = it->second;
    return true;
}

std::vector<std::string> CheckBank(const LineList& lines, BankKind kind, const std::string& cdDir) {
    Checker c{lines, {}};
    if (kind == BankKind::Tab) CheckResultsTable(c);
    else CheckQuestionBank(c, kind, cdDir);
    return c.faults;
}
