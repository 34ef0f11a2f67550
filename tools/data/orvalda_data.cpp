// orvalda-data: the question-bank tool.
//   orvalda-data unpack FILE.dat                 prints the text as UTF-8
//   orvalda-data pack IN.txt [IN.txt...] OUT.dat  UTF-8 text to a scrambled data file
//   orvalda-data check --kind KIND [--cd DIR] [--allow-empty] FILE.dat
//   orvalda-data export --format gift|moodle-xml [--topic E-T] [--kind K] [--data DIR] [--cd DIR]
//   OUT orvalda-data import --format gift|csv FILE --topic E-T [--data DIR] [--cd DIR]
//   [--preskoc-chybne]
#include "BankCheck.h"
#include "Cp1250.h"
#include "DataFiles.h"
#include "Export.h"
#include "Graphics.h"
#include "Import.h"
#include "ItemDraw.h"
#include "Os.h"
#include "OwnBanks.h"
#include "Selection.h"
#include "Settings.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

namespace {

// Returns 2 so that callers can write "return Usage()". A wrong command line is thereby told apart
// from a failed operation, which returns 1.
int Usage() {
    std::cerr
        << "Použitie:\n"
           "  orvalda-data unpack SÚBOR.dat\n"
           "  orvalda-data pack VSTUP.txt [VSTUP.txt ...] VÝSTUP.dat\n"
           "  orvalda-data check --kind test|spoj|spr|obr|tab [--cd PRIEČINOK] [--allow-empty] "
           "SÚBOR.dat\n"
           "    --cd: priečinok s obrázkami programu; skontroluje fotografie úloh s obrázkami\n"
           "    --allow-empty: sekcia bez úloh (téma ešte nenapísaná) nie je chyba\n"
           "  orvalda-data export --format gift|moodle-xml [--topic ÉRA-TÉMA] "
           "[--kind test|spoj|spr|obr] [--data PRIEČINOK] [--cd PRIEČINOK] VÝSTUP\n"
           "    zapíše nainštalované otázky pre vzdelávací portál (Moodle); bez --data a --cd\n"
           "    berie dátový priečinok a priečinok s obrázkami z ORVALDA.INI\n"
           "  orvalda-data import --format gift|csv SÚBOR --topic ÉRA-TÉMA [--data PRIEČINOK] "
           "[--cd PRIEČINOK] [--preskoc-chybne]\n"
           "    pridá vlastné otázky učiteľa do témy (dátový priečinok, vlastne/)\n";
    return 2;
}

int Unpack(const std::string& path) {
    auto lines = ReadDataFile(path);
    if (!lines) {
        std::cerr << "orvalda-data: súbor " << path << " sa nedá otvoriť\n";
        return 1;
    }
    std::string out;
    for (const auto& line : *lines)
        out += Cp1250ToUtf8(line) + "\n";
    std::fwrite(out.data(), 1, out.size(), stdout);
    return 0;
}

// Converts one UTF-8 source to Windows-1250 lines; false (with a message
// naming the line) when a character cannot be held by the code page.
bool AppendSource(const std::string& path, LineList& out) {
    auto text = os::ReadWholeFile(path);
    if (!text) {
        std::cerr << "orvalda-data: súbor " << path << " sa nedá otvoriť\n";
        return false;
    }
    std::string_view body(*text);
    if (body.substr(0, 3) == "\xEF\xBB\xBF") body.remove_prefix(3);
    LineList lines = SplitLines(body);
    for (size_t i = 0; i < lines.size(); ++i) {
        size_t bad = 0;
        auto converted = Utf8ToCp1250(lines[i], &bad);
        if (!converted) {
            // DecodeUtf8 moves pos past the character that starts at bad, so pos - bad is its
            // length in bytes: a three-byte character at offset 4 moves pos to 7 and is shown
            // whole. Bytes that do not decode are shown as "?".
            size_t pos = bad;
            auto cp = DecodeUtf8(lines[i], pos);
            std::string shown = cp ? lines[i].substr(bad, pos - bad) : "?";
            std::cerr << path << ":" << i + 1 << ": znak \"" << shown
                      << "\" sa nedá zapísať v kódovaní Windows-1250 (alebo text nie je v UTF-8)\n";
            return false;
        }
        out.push_back(std::move(*converted));
    }
    return true;
}

// Joins the sources in the order given, adding nothing between them. All of them are converted
// before the output is opened for writing, so a bad character in the last input still leaves an
// existing output as it was.
int Pack(const std::vector<std::string>& inputs, const std::string& output) {
    LineList lines;
    for (const auto& in : inputs)
        if (!AppendSource(in, lines)) return 1;
    if (auto err = WriteDataFile(output, lines)) {
        std::cerr << "orvalda-data: " << *err << "\n";
        return 1;
    }
    return 0;
}

// Options may stand before or after the file name, and a second free argument is a usage error.
// Faults go to standard output as results of the check, one per line, and having any of them makes
// the exit code 1.
int Check(const std::vector<std::string>& args) {
    std::string kindName, cd, file;
    bool allowEmpty = false;
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--kind" && i + 1 < args.size())
            kindName = args[++i];
        else if (args[i] == "--allow-empty")
            allowEmpty = true;
        else if (args[i] == "--cd" && i + 1 < args.size())
            cd = args[++i];
        else if (file.empty())
            file = args[i];
        else
            return Usage();
    }
    BankKind kind;
    if (file.empty() || !ParseBankKind(kindName, kind)) return Usage();
    auto lines = ReadDataFile(file);
    if (!lines) {
        std::cerr << "orvalda-data: súbor " << file << " sa nedá otvoriť\n";
        return 1;
    }
    auto faults = CheckBank(*lines, kind, cd, allowEmpty);
    for (const auto& f : faults)
        std::cout << file << ": " << f << "\n";
    if (faults.empty()) std::cout << file << ": v poriadku\n";
    return faults.empty() ? 0 : 1;
}

// Era and topic from "3-2"; false when no such topic exists.
bool ParseTopic(const std::string& text, int& era, int& topic) {
    size_t dash = text.find('-');
    // Both halves need one or two characters: "3-2" passes, while "-2", "3-" and "123-1" do not.
    // The length limit also keeps std::stoi below within the range of int.
    if (dash == std::string::npos || dash == 0 || dash + 1 >= text.size() || dash > 2 ||
        text.size() - dash - 1 > 2)
        return false;
    // Rejects signs, spaces and a second dash, which std::stoi would otherwise partly accept or
    // throw on.
    for (size_t i = 0; i < text.size(); ++i)
        if (i != dash && (text[i] < '0' || text[i] > '9')) return false;
    era = std::stoi(text.substr(0, dash));
    topic = std::stoi(text.substr(dash + 1));
    // The digits may be well formed and still name no topic; TopicNumber gives 0 for those. The
    // outputs are already assigned by then, so they mean something only when the result is true.
    return TopicNumber(era, topic) != 0;
}

std::string UnknownTopic(const std::string& text) {
    return "orvalda-data: téma \"" + text +
           "\" neexistuje; tému píšte ako ÉRA-TÉMA, napríklad 2-2 (éra 1 až 6, témy v ére od 1)";
}

std::string WithSlash(std::string dir) {
    // An empty name stays empty, since a lone "/" would turn it into the root directory.
    if (!dir.empty() && dir.back() != '/') dir += '/';
    return dir;
}

// The data and asset directories: given ones, else those of ORVALDA.INI
// (the asset directory only when `needCd`).
bool FindDirectories(std::string& data, std::string& cd, bool needCd = true) {
    // The settings are loaded only when a needed directory was not given, so a command with both
    // options works on a machine without them. A given directory wins over the stored one.
    if (data.empty() || (cd.empty() && needCd)) {
        if (!LoadSettings()) {
            std::cerr << "orvalda-data: nastavenia " << kSettingsFileName
                      << " sa nenašli; zadajte --data a --cd alebo spustite orvalda-setup\n";
            return false;
        }
        if (data.empty()) data = HdDir;
        if (cd.empty()) cd = CdDir;
    }
    // Callers build paths by plain concatenation, such as data + "test" + ".dat", and rely on the
    // closing slash added here.
    data = WithSlash(data);
    cd = WithSlash(cd);
    if (!os::DirectoryExists(data)) {
        std::cerr << "orvalda-data: dátový priečinok " << data << " neexistuje\n";
        return false;
    }
    return true;
}

int Export(const std::vector<std::string>& args) {
    std::string format, topicText, kindName, data, cd, out;
    for (size_t i = 0; i < args.size(); ++i) {
        const bool value = i + 1 < args.size();
        if (args[i] == "--format" && value)
            format = args[++i];
        else if (args[i] == "--topic" && value)
            topicText = args[++i];
        else if (args[i] == "--kind" && value)
            kindName = args[++i];
        else if (args[i] == "--data" && value)
            data = args[++i];
        else if (args[i] == "--cd" && value)
            cd = args[++i];
        else if (out.empty())
            out = args[i];
        else
            return Usage();
    }
    // The format is checked before any directory is looked up, and from here on anything other
    // than "gift" means Moodle XML.
    if (out.empty() || (format != "gift" && format != "moodle-xml")) return Usage();
    ExportChoice choice;
    // Without --topic the choice keeps its default era and topic.
    if (!topicText.empty() && !ParseTopic(topicText, choice.Era, choice.Topic)) {
        std::cerr << UnknownTopic(topicText) << "\n";
        return 1;
    }
    if (!kindName.empty()) {
        BankKind kind;
        if (!ParseBankKind(kindName, kind) || kind == BankKind::Tab) return Usage();
        // Leaves exactly the named kind switched on. The kind's number serves as the index into
        // Kinds and kBankNames, so the order of BankKind has to match the order of those names;
        // Tab has no place there and is refused above.
        for (int k = 0; k < 4; ++k)
            choice.Kinds[k] = k == int(kind);
    }
    // GIFT has no pictures, so it needs no asset directory.
    if (!FindDirectories(data, cd, format != "gift")) return 1;
    Banks banks;
    for (int k = 0; k < 4; ++k) {
        // A kind that was not chosen leaves its bank empty, and its data file need not exist.
        if (!choice.Kinds[k]) continue;
        auto lines = ReadDataFile(data + kBankNames[k] + ".dat");
        if (!lines) {
            std::cerr << "orvalda-data: súbor " << data << kBankNames[k]
                      << ".dat sa nedá otvoriť\n";
            return 1;
        }
        banks[k] = std::move(*lines);
    }
    ExportCounts counts;
    std::string text = format == "gift" ? ExportGift(banks, choice, counts)
                                        : ExportMoodleXml(banks, choice, cd, counts);
    // Tested before the output is written: one missing photograph stops the whole export, so no
    // file appears with some of its questions silently absent.
    if (!counts.MissingPhotos.empty()) {
        std::cerr << "orvalda-data: fotografie sa nenašli v " << cd
                  << "bmp/foto, ich úlohy sa nezapísali: " << counts.MissingPhotos << "\n";
        return 1;
    }
    if (auto err = os::WriteFileAtomic(out, text)) {
        std::cerr << "orvalda-data: " << *err << "\n";
        return 1;
    }
    std::cout << out << ": test " << counts.Test << ", spájanie " << counts.Matching << " ("
              << counts.Pairs << " dvojíc), pravda alebo nepravda " << counts.TrueFalse
              << ", obrázky " << counts.Pictures << "\n";
    if (counts.PicturesLeftOut > 0)
        std::cout << out << ": " << counts.PicturesLeftOut
                  << " úloh s obrázkami vynechaných, GIFT nemá obrázky (sú vo formáte "
                     "moodle-xml)\n";
    return 0;
}

// The width of a text in the rows of the screens, as the program draws it.
int RowTextWidth(const std::string& cp1250) {
    TFont font;
    font.Name = "MS Sans Serif";
    font.Height = -16;
    return tk::TextWidth(font, cp1250);
}

// Works in stages: the file is read and parsed, the data directory is locked, the questions are
// checked against those already in the topic, then the own sources are rewritten and the banks
// packed from them. Everything that can refuse the input comes before the first write, which is
// why those messages can say that nothing changed. By default one refused question stops the
// import; --preskoc-chybne adds the sound ones and reports the rest.
int Import(const std::vector<std::string>& args) {
    std::string format, topicText, data, cd, file;
    bool skipBad = false;
    for (size_t i = 0; i < args.size(); ++i) {
        const bool value = i + 1 < args.size();
        if (args[i] == "--format" && value)
            format = args[++i];
        else if (args[i] == "--topic" && value)
            topicText = args[++i];
        else if (args[i] == "--data" && value)
            data = args[++i];
        else if (args[i] == "--cd" && value)
            cd = args[++i];
        else if (args[i] == "--preskoc-chybne")
            skipBad = true;
        else if (file.empty())
            file = args[i];
        else
            return Usage();
    }
    if (file.empty() || topicText.empty() || (format != "gift" && format != "csv")) return Usage();
    int era = 0, topic = 0;
    if (!ParseTopic(topicText, era, topic)) {
        std::cerr << UnknownTopic(topicText) << "\n";
        return 1;
    }
    // A huge file is refused before it is read.
    std::error_code ec;
    auto size = std::filesystem::file_size(file, ec);
    // When the size cannot be found the test is passed over and the read below reports the
    // problem. The string of kMaxImportBytes + 1 spaces, 4194305 bytes, is just over the limit and
    // serves to get the same message NotQuestionText gives for a large file.
    if (!ec && size > kMaxImportBytes) {
        std::cerr << file << ": " << *NotQuestionText(std::string(kMaxImportBytes + 1, ' '))
                  << "; nič sa nezmenilo\n";
        return 1;
    }
    auto bytes = os::ReadWholeFile(file);
    if (!bytes) {
        std::cerr << "orvalda-data: súbor " << file << " sa nedá otvoriť\n";
        return 1;
    }
    if (auto fault = NotQuestionText(*bytes)) {
        std::cerr << file << ": " << *fault << "; nič sa nezmenilo\n";
        return 1;
    }
    // The decoded text is a temporary that ends with this statement. The parsers take a view of
    // it, while ParsedFile holds strings of its own, so the result outlives the text.
    ParsedFile parsed =
        format == "gift" ? ParseGift(DecodeText(*bytes)) : ParseCsv(DecodeText(*bytes));
    if (!parsed.Fatal.empty()) {
        std::cerr << file << ": " << parsed.Fatal << "; nič sa nezmenilo\n";
        return 1;
    }
    if (!FindDirectories(data, cd)) return 1;
    // The fonts opened for measuring are closed however the import ends.
    struct FontsClosed {
        ~FontsClosed() { tk::ShutdownFonts(); }
    } fontsClosed;
    // A known non-empty text must have a width. Without a usable font the measurements would mean
    // nothing, and the width of the questions could not be judged.
    if (RowTextWidth("Veľká Morava") <= 0) {
        std::cerr << "orvalda-data: písmo programu (Liberation Sans) sa nenašlo, šírku textov "
                     "nemožno zmerať; nič sa nezmenilo\n";
        return 1;
    }
    // LockDataDirectory takes no argument, so HdDir has to be set first. The lock is taken before
    // the own sources are read and stays in scope until the function returns, so reading, merging
    // and writing form one step.
    HdDir = data; // the lock of this data directory, as the program takes it
    auto lock = LockDataDirectory();
    if (!lock.Held()) {
        std::cerr << "orvalda-data: dátový priečinok je zamknutý (" << lock.Error()
                  << "); nič sa nezmenilo\n";
        return 1;
    }

    // The installed banks and the topic's own sources as they are now.
    constexpr int kOwnKinds = 3; // test, spoj, spr: GIFT and CSV have no pictures
    LineList installed[kOwnKinds];
    LineList own[kOwnKinds];
    std::vector<std::string> known[kOwnKinds];
    for (int k = 0; k < kOwnKinds; ++k) {
        // Reads the installed bank under the asset directory, not the packed one in the data
        // directory. The packed bank already holds the own questions, and packing from it would
        // add them a second time.
        auto lines = ReadDataFile(cd + "data/" + kBankNames[k] + ".dat");
        if (!lines) {
            std::cerr << "orvalda-data: nainštalovaná banka " << cd << "data/" << kBankNames[k]
                      << ".dat sa nedá otvoriť\n";
            return 1;
        }
        installed[k] = std::move(*lines);
        const std::string path = OwnSourcePath(data, kBankNames[k], era, topic);
        if (os::FileExists(path)) {
            OwnSource source = ReadOwnSource(path, era, topic);
            // A faulty source stops the import here, although packing merely warns about one. Its
            // lines come back empty, and rewriting the file from them would lose the questions it
            // holds.
            if (!source.Fault.empty()) {
                std::cerr << "orvalda-data: " << source.Fault << "; nič sa nezmenilo\n";
                return 1;
            }
            own[k] = std::move(source.Lines);
        }
        // A topic absent from the installed bank counts as an empty section. The own keys are
        // added next, so a question is recognised as a duplicate whether it came with the program
        // or from an earlier import.
        known[k] =
            KnownKeys(OwnKind(k), FindSection(installed[k], era, topic).value_or(LineList{}));
        auto ownKeys = KnownKeys(OwnKind(k), own[k]);
        known[k].insert(known[k].end(), ownKeys.begin(), ownKeys.end());
    }

    CheckedItems checked = CheckOwnItems(parsed.Items, known, RowTextWidth);
    for (const auto& s : parsed.Skipped)
        std::cout << file << ": " << s << "\n";
    std::vector<std::string> refused = parsed.Refused;
    refused.insert(refused.end(), checked.Refused.begin(), checked.Refused.end());
    // In the order of the file: each message begins "riadok N: ".
    auto lineOf = [](const std::string& m) { return std::atoi(m.c_str() + m.find(' ') + 1); };
    // The sort is stable, so messages about the same line keep their order, the parser's before
    // those of the checks.
    std::stable_sort(
        refused.begin(), refused.end(),
        [&](const std::string& a, const std::string& b) { return lineOf(a) < lineOf(b); });
    for (const auto& r : refused)
        std::cerr << file << ": " << r << "\n";
    if (!refused.empty() && !skipBad) {
        std::cerr << file << ": odmietnuté otázky: " << refused.size()
                  << "; nič sa nezmenilo (opravte ich, alebo pridajte "
                     "ostatné s --preskoc-chybne)\n";
        return 1;
    }
    if (checked.Accepted.empty()) {
        std::cerr << file << ": v súbore nie je žiadna otázka na pridanie; nič sa nezmenilo\n";
        return 1;
    }

    int added[kOwnKinds] = {};
    for (auto& [kind, lines] : checked.Accepted) {
        // New lines go after the topic's existing own lines. The counter grows by one per
        // question, not per line: two tests and one pair add eight lines to own[0] and one to
        // own[1], and give the counts 2, 1, 0.
        own[int(kind)].insert(own[int(kind)].end(), lines.begin(), lines.end());
        ++added[int(kind)];
    }
    // The sources first: a bank that fails to be written is packed again by
    // the next import or orvalda-setup.
    for (int k = 0; k < kOwnKinds; ++k) {
        // Kinds that gained nothing are neither rewritten nor packed again.
        if (!added[k]) continue;
        const std::string path = OwnSourcePath(data, kBankNames[k], era, topic);
        // OwnSourcePath always puts a "/" before the file name, so the search finds one. The
        // folder may not exist before the first import into this bank.
        const std::string dir = path.substr(0, path.find_last_of('/'));
        if (!os::MakeDirectories(dir)) {
            std::cerr << "orvalda-data: priečinok " << dir << " sa nedá vytvoriť\n";
            return 1;
        }
        if (auto err = os::WriteFileAtomic(path, OwnSourceText(era, topic, own[k]))) {
            std::cerr << "orvalda-data: " << *err << "\n";
            return 1;
        }
    }
    for (int k = 0; k < kOwnKinds; ++k) {
        if (!added[k]) continue;
        // Packing reads the sources back from the disk, so they must all be written before this
        // loop. It covers every topic of the bank, not just the one imported into.
        PackReport packed = PackWithOwnSources(installed[k], kBankNames[k], data);
        // A warning concerns a source that was left out of the bank. The import goes on, since
        // only a failed write of the bank is an error here.
        for (const auto& w : packed.Warnings)
            std::cerr << "orvalda-data: " << w << "\n";
        if (packed.Error) {
            std::cerr << "orvalda-data: " << *packed.Error << "\n";
            return 1;
        }
    }
    std::cout << file << ": pridané do témy " << BankHeader(era, topic) << " "
              << Cp1250ToUtf8(TopicTitle(TopicNumber(era, topic))) << ": test " << added[0]
              << ", spájanie " << added[1] << ", pravda alebo nepravda " << added[2];
    if (!refused.empty()) std::cout << "; vynechaných chybných " << refused.size();
    std::cout << "\n";
    return 0;
}

} // namespace

// Removes the command name first, so each command sees just its own arguments. An unknown command,
// or a wrong number of arguments to unpack or pack, falls through to the usage text.
int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    if (args.empty()) return Usage();
    std::string command = args.front();
    args.erase(args.begin());
    if (command == "unpack" && args.size() == 1) return Unpack(args[0]);
    if (command == "pack" && args.size() >= 2) {
        // The last argument is the output and has to be taken off the list, or it would be read as
        // one more source.
        std::string output = args.back();
        args.pop_back();
        return Pack(args, output);
    }
    if (command == "check") return Check(args);
    if (command == "export") return Export(args);
    if (command == "import") return Import(args);
    return Usage();
}
