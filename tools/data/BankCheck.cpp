#include "BankCheck.h"

#include "AssetFiles.h"
#include "Cp1250.h"
#include "ItemDraw.h"
#include "Os.h"
#include "PhotoName.h"
#include "ResultsStore.h"
#include "Selection.h"
#include "Settings.h"

#include <algorithm>
#include <charconv>
#include <csetjmp>
#include <cstdio>
#include <map>
#include <memory>
#include <regex>

#include <jpeglib.h>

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
            if (TopicNumber(era, topic) == 0)
                c.Fault(i, "hlavička " + line + " nepatrí žiadnej téme");
            else if (first.count(line))
                c.Fault(i, "sekcia " + line + " je v súbore druhýkrát; program ju nepoužije");
            else
                first[line] = i;
            inSection = true;
        } else if (line.find('[') != std::string::npos) {
            c.Fault(i, "znak \"[\" smie byť len v hlavičke sekcie, tu ukončí sekciu predčasne: " +
                           Checker::Quote(line));
        } else if (!inSection && !(tab && line.empty())) {
            c.Fault(i, "text pred prvou hlavičkou sa nikdy nepoužije: " + Checker::Quote(line));
        }
    }
    return first;
}

struct JpegErrors {
    jpeg_error_mgr mgr;
    jmp_buf jump;
    bool damaged = false;
};

void JpegFail(j_common_ptr cinfo) {
    longjmp(reinterpret_cast<JpegErrors*>(cinfo->err)->jump, 1);
}

// Corrupt-data warnings (level -1) mean a picture that decodes only in part.
void JpegMessage(j_common_ptr cinfo, int level) {
    if (level < 0) reinterpret_cast<JpegErrors*>(cinfo->err)->damaged = true;
}

// Decodes a photograph whole, as the photo dialog will; empty when it is a
// sound JPEG of the photo frame's size, else what is wrong with it.
std::string PhotoFault(const std::string& path) {
    std::unique_ptr<FILE, decltype(&std::fclose)> file(std::fopen(path.c_str(), "rb"), std::fclose);
    if (!file) return "sa nedá otvoriť";
    jpeg_decompress_struct cinfo{};
    JpegErrors err{};
    cinfo.err = jpeg_std_error(&err.mgr);
    err.mgr.error_exit = JpegFail;
    err.mgr.emit_message = JpegMessage;
    std::vector<unsigned char> row;
    if (setjmp(err.jump)) {
        jpeg_destroy_decompress(&cinfo);
        return "nie je čitateľný obrázok JPEG";
    }
    jpeg_create_decompress(&cinfo);
    jpeg_stdio_src(&cinfo, file.get());
    jpeg_read_header(&cinfo, TRUE);
    jpeg_start_decompress(&cinfo);
    const JDIMENSION width = cinfo.output_width, height = cinfo.output_height;
    row.resize(size_t(width) * cinfo.output_components);
    while (cinfo.output_scanline < height) {
        JSAMPROW rows[1] = {row.data()};
        jpeg_read_scanlines(&cinfo, rows, 1);
    }
    jpeg_finish_decompress(&cinfo);
    jpeg_destroy_decompress(&cinfo);
    if (err.damaged) return "je poškodená (obrázok JPEG sa nedá prečítať celý)";
    if (width != JDIMENSION(kPhotoWidth) || height != JDIMENSION(kPhotoHeight))
        return "má rozmery " + std::to_string(width) + " × " + std::to_string(height) + ", treba " +
               std::to_string(kPhotoWidth) + " × " + std::to_string(kPhotoHeight);
    return "";
}

void CheckQuestionSection(Checker& c, BankKind kind, int era, int topic, size_t headerLine,
                          const LineList& section, const std::string& cdDir, bool allowEmpty,
                          std::map<std::string, std::string>& photoFaults) {
    const std::string label = TopicLabel(era, topic);
    auto at = [&](size_t k) { return headerLine + 1 + k; };
    for (size_t k = 0; k < section.size(); ++k) {
        const std::string& line = section[k];
        if (line.empty()) {
            c.Fault(at(k), label + ": prázdny riadok");
            continue;
        }
        if (kind == BankKind::Spoj && line.find('|') == std::string::npos)
            c.Fault(at(k), label + ": dvojici chýba znak \"|\" medzi pojmom a jeho partnerom: " +
                               Checker::Quote(line));
        if (kind == BankKind::Spr && line.front() != '#' &&
            (line.size() < 3 || line[0] < '0' || line[0] > '9'))
            c.Fault(at(k), label +
                               ": tvrdenie musí začínať číslicou (1 pravdivé, 0 nepravdivé), "
                               "medzerou a textom: " +
                               Checker::Quote(line));
    }
    size_t group = kind == BankKind::Test ? 4 : kind == BankKind::Obr ? 5 : 1;
    if (section.size() % group != 0)
        c.Fault(at(section.size() - section.size() % group),
                label + ": posledné riadky netvoria celú úlohu (" + std::to_string(group) +
                    " riadky na úlohu) a nepoužijú sa");

    size_t usable = 0;
    if (kind == BankKind::Test) {
        usable = section.size() / 4;
    } else {
        RowBank bank = kind == BankKind::Spoj  ? RowBank::Pairs
                       : kind == BankKind::Spr ? RowBank::Statements
                                               : RowBank::Pictures;
        usable = DrawableItems(section, bank, TLChSet(0)).size();
    }
    if (usable < static_cast<size_t>(kFullGame) && !(allowEmpty && section.empty()))
        c.Fault(label + ": len " + std::to_string(usable) + " použiteľných úloh, hra s " +
                std::to_string(kFullGame) + " príkladmi ich potrebuje " +
                std::to_string(kFullGame));

    if (kind == BankKind::Obr) {
        for (size_t b = 0; b + 4 < section.size(); b += 5) {
            const std::string& photo = section[b + 4];
            if (!IsSafePhotoName(photo)) {
                c.Fault(at(b + 4), label +
                                       ": názov fotografie musí byť len meno súboru v priečinku "
                                       "bmp/foto, bez \"/\", \"\\\" a \"..\": " +
                                       Checker::Quote(photo));
                continue;
            }
            if (cdDir.empty()) continue;
            auto known = photoFaults.find(photo);
            if (known == photoFaults.end()) {
                const std::string path =
                    ResolveCaseInsensitive(cdDir, std::string(Asset::FotoDir) + photo);
                known = photoFaults
                            .emplace(photo, os::FileExists(path) ? PhotoFault(path)
                                                                 : "nie je v priečinku bmp/foto")
                            .first;
            }
            if (!known->second.empty())
                c.Fault(at(b + 4),
                        label + ": fotografia " + Checker::Quote(photo) + " " + known->second);
        }
    }
}

void CheckQuestionBank(Checker& c, BankKind kind, const std::string& cdDir, bool allowEmpty) {
    static const std::regex header(R"(\[([0-9]+)-([0-9]+)\])");
    auto first = CheckStructure(c, header, false);
    std::map<std::string, std::string> photoFaults; // by name, each photograph decoded once
    for (int era = 1; era <= kEraCount; ++era) {
        for (int topic = 1; topic <= EraTopicCount[era]; ++topic) {
            auto section = FindSection(c.lines, era, topic);
            auto it = first.find(BankHeader(era, topic));
            if (!section || it == first.end()) {
                c.Fault("chýba sekcia " + TopicLabel(era, topic));
                continue;
            }
            CheckQuestionSection(c, kind, era, topic, it->second, *section, cdDir, allowEmpty,
                                 photoFaults);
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
                c.Fault(i, name + ": riadok výsledku nemá tvar meno|správne|chybne|známka: " +
                               Checker::Quote(line));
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

std::vector<std::string> CheckBank(const LineList& lines, BankKind kind, const std::string& cdDir,
                                   bool allowEmpty) {
    Checker c{lines, {}};
    if (kind == BankKind::Tab)
        CheckResultsTable(c);
    else
        CheckQuestionBank(c, kind, cdDir, allowEmpty);
    return c.faults;
}
