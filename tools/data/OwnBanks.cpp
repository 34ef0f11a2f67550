/*
 * Stores a teacher's own questions as UTF-8 sources, one for each bank, era and topic, and merges
 * them into a copy of the installed bank. Packing walks the topics, reads each source that exists,
 * inserts its lines at the end of the topic's section and writes the result as the bank in the
 * data directory. Reading converts to Windows-1250 and writing the source text converts back, so
 * lines in memory are always Windows-1250. A faulty source yields a message and no lines.
 */
#include "OwnBanks.h"

#include "Cp1250.h"
#include "Os.h"
#include "Selection.h"

std::string OwnSourcePath(const std::string& dataDir, const std::string& bank, int era, int topic) {
    std::string dir = dataDir;
    if (!dir.empty() && dir.back() != '/') dir += '/';
    return dir + kOwnDir + "/" + bank + "/" + std::to_string(era) + "-" + std::to_string(topic) +
           ".txt";
}

OwnSource ReadOwnSource(const std::string& path, int era, int topic) {
    OwnSource out;
    auto text = os::ReadWholeFile(path);
    if (!text) {
        out.Fault = "súbor " + path + " sa nedá prečítať";
        return out;
    }
    std::string_view body(*text);
    // The mark has to go before the split, or it would stick to the first line and the header
    // comparison would fail.
    if (body.substr(0, 3) == "\xEF\xBB\xBF") body.remove_prefix(3);
    LineList lines = SplitLines(body);
    if (lines.empty() || lines.front() != BankHeader(era, topic)) {
        out.Fault = path + ": prvý riadok musí byť hlavička " + BankHeader(era, topic);
        return out;
    }
    // Starts after the header. Index 1 is the second line of the file, hence i + 1 in the
    // messages.
    for (size_t i = 1; i < lines.size(); ++i) {
        auto converted = Utf8ToCp1250(lines[i]);
        if (!converted) {
            out.Fault = path + ":" + std::to_string(i + 1) +
                        ": znak sa nedá zapísať v kódovaní Windows-1250";
            // Lines converted before the fault are dropped, so a caller never gets half a source.
            out.Lines.clear();
            return out;
        }
        // A "[" would end the topic's section in the bank early.
        if (converted->find('[') != std::string::npos) {
            out.Fault =
                path + ":" + std::to_string(i + 1) + ": znak \"[\" smie byť len v hlavičke sekcie";
            out.Lines.clear();
            return out;
        }
        out.Lines.push_back(std::move(*converted));
    }
    return out;
}

std::string OwnSourceText(int era, int topic, const LineList& lines) {
    std::string text = BankHeader(era, topic) + "\n";
    for (const auto& line : lines)
        text += Cp1250ToUtf8(line) + "\n";
    return text;
}

LineList AddToSection(const LineList& bank, int era, int topic, const LineList& own) {
    LineList out = bank;
    const std::string header = BankHeader(era, topic);
    size_t at = 0;
    while (at < out.size() && out[at] != header)
        ++at;
    // A bank without the topic gets a new section at its end.
    if (at == out.size()) {
        out.push_back(header);
        out.insert(out.end(), own.begin(), own.end());
        return out;
    }
    // A section runs to the next line that holds "[".
    size_t end = at + 1;
    while (end < out.size() && out[end].find('[') == std::string::npos)
        ++end;
    // With lines {header A, a1, header B, b1} and own lines for A, end is 2, so they land between
    // a1 and header B.
    out.insert(out.begin() + static_cast<std::ptrdiff_t>(end), own.begin(), own.end());
    return out;
}

PackReport PackWithOwnSources(const LineList& installed, const std::string& bank,
                              const std::string& dataDir) {
    PackReport report;
    LineList lines = installed;
    for (int era = 1; era <= kEraCount; ++era) {
        for (int topic = 1; topic <= EraTopicCount[era]; ++topic) {
            const std::string path = OwnSourcePath(dataDir, bank, era, topic);
            if (!os::FileExists(path)) continue;
            OwnSource own = ReadOwnSource(path, era, topic);
            if (!own.Fault.empty()) {
                report.Warnings.push_back(own.Fault + "; vlastné otázky z neho sa nepoužijú");
                continue;
            }
            // The result feeds the next topic, so the insertions of all topics add up.
            lines = AddToSection(lines, era, topic, own.Lines);
            report.OwnItems += static_cast<int>(own.Lines.size());
        }
    }
    std::string dir = dataDir;
    if (!dir.empty() && dir.back() != '/') dir += '/';
    report.Error = WriteDataFile(dir + bank + ".dat", lines);
    return report;
}
