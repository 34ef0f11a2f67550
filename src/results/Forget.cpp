#include "Forget.h"

#include "ClassLists.h"
#include "Cp1250.h"
#include "DataFiles.h"
#include "GameLog.h"
#include "Os.h"
#include "PupilName.h"
#include "ReportReader.h"
#include "ResultsStore.h"
#include "Settings.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <functional>
#include <set>

namespace {

constexpr const char* kReportName = "Vysledky.dat";
// How a damaged tab.dat set aside is named (with the day it was found).
constexpr const char* kSetAsidePrefix = "tab.dat.poskodeny-";

// The names the pupil was written under, to find the rows of the tables,
// which keep a name cut to 30 characters.
struct Names {
    std::string Folded;
    std::set<std::string> TypedCp1250;
    void Add(const std::string& utf8) {
        if (auto cp = Utf8ToCp1250(utf8)) TypedCp1250.insert(*cp);
    }
    bool Matches(std::string_view utf8) const { return FoldName(utf8) == Folded; }
    // A line that could not be read but still shows the name (as whole words).
    bool ShownIn(std::string_view line) const {
        const std::string text = FoldText(line);
        if (HasWords(text, Folded)) return true;
        for (const std::string& typed : TypedCp1250)
            if (HasWords(text, FoldText(Cp1250ToUtf8(typed)))) return true;
        return false;
    }
    static bool HasWords(const std::string& text, const std::string& words) {
        auto isWordChar = [](unsigned char c) { return std::isalnum(c) || c >= 0x80; };
        if (words.empty()) return false;
        for (size_t at = text.find(words); at != std::string::npos; at = text.find(words, at + 1)) {
            const size_t end = at + words.size();
            if ((at == 0 || !isWordChar(text[at - 1])) &&
                (end == text.size() || !isWordChar(text[end])))
                return true;
        }
        return false;
    }
};

// Keeps the lines (each with its line end) that `drop` lets stay.
std::string KeepLines(std::string_view bytes, const std::function<bool(std::string_view)>& drop) {
    std::string out;
    out.reserve(bytes.size());
    size_t pos = 0;
    while (pos < bytes.size()) {
        size_t end = bytes.find('\n', pos);
        end = end == std::string_view::npos ? bytes.size() : end + 1;
        std::string_view line = bytes.substr(pos, end - pos), text = line;
        while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
            text.remove_suffix(1);
        if (!drop(text)) out += line;
        pos = end;
    }
    return out;
}

struct FileText {
    std::string Path;
    std::string Bytes = {};
    std::string Kept = {}; // the text with the pupil left out
    bool Changed() const { return Kept.size() != Bytes.size(); }
};

// Reads a file that may be missing (then empty); false when it is there but
// cannot be read.
bool ReadOptional(FileText& f) {
    if (!os::PathExists(f.Path)) return true;
    auto bytes = os::ReadWholeFile(f.Path);
    if (!bytes) return false;
    f.Bytes = std::move(*bytes);
    return true;
}

ForgetOutcome Run(const std::string& nameUtf8, bool write) {
    ForgetOutcome out;
    ForgetCounts& n = out.Counts;
    Names names;
    names.Folded = FoldName(nameUtf8);
    names.Add(nameUtf8);
    if (names.Folded.empty()) {
        out.Error = "Zadajte meno žiaka.";
        return out;
    }
    os::FileLock lock;
    if (write) {
        lock = LockDataDirectory();
        if (!lock.Held()) {
            out.Error = "Dátový priečinok je práve zamknutý (hrá sa na inom počítači?). Skúste to "
                        "o chvíľu znova.";
            return out;
        }
        // Under the lock no other write is under way: a temporary file of
        // these is left over from a write cut short, and may hold the pupil.
        for (const char* file : {kGamesLogName, kAnswersLogName, kReportName, "tab.dat"})
            os::RemoveFilesStartingWith(HdDir, std::string(file) + ".tmp-");
    }

    FileText games{HdDir + kGamesLogName}, answers{HdDir + kAnswersLogName},
        report{HdDir + kReportName};
    for (FileText* f : {&games, &answers, &report})
        if (!ReadOptional(*f)) {
            out.Error = "Súbor " + f->Path + " sa nedá prečítať; nič nebolo vymazané.";
            return out;
        }
    TabFile tab = ReadTabFile();
    if (tab.State == TabFile::Unreadable) {
        out.Error = "Súbor " + HdDir + "tab.dat sa nedá prečítať; nič nebolo vymazané.";
        return out;
    }

    // The pupil's games, and with them the ids of their answers.
    std::set<std::string> ids;
    games.Kept = KeepLines(games.Bytes, [&](std::string_view line) {
        if (line.empty() || line == kGamesLogHeader) return false;
        GamesLog read = ParseGamesLog(std::string(line) + "\n");
        if (read.Rows.size() == 1) {
            const GameRow& row = read.Rows.front();
            if (!names.Matches(row.Name) && row.Pupil != names.Folded) return false;
            ids.insert(row.Game);
            names.Add(row.Name);
            ++n.Games;
            return true;
        }
        if (!names.ShownIn(line)) return false;
        ++n.DamagedLines;
        return true;
    });
    answers.Kept = KeepLines(answers.Bytes, [&](std::string_view line) {
        if (line.empty() || line == kAnswersLogHeader) return false;
        AnswersLog read = ParseAnswersLog(std::string(line) + "\n");
        if (read.Rows.size() == 1) {
            if (!ids.count(read.Rows.front().Game)) return false;
            ++n.Answers;
            return true;
        }
        if (!ids.count(std::string(line.substr(0, line.find(','))))) return false;
        ++n.DamagedLines;
        return true;
    });

    ReportContents rep = ReadReportText(report.Bytes);
    size_t from = 0;
    for (const ReportRecordRead& r : rep.Records) {
        const std::string name = Cp1250ToUtf8(r.Name);
        if (r.NameRead ? !names.Matches(name) : !(r.Name.size() && names.ShownIn(name))) continue;
        report.Kept.append(report.Bytes, from, r.Begin - from);
        from = r.End;
        if (r.NameRead) names.TypedCp1250.insert(r.Name);
        ++n.ReportRecords;
    }
    report.Kept.append(report.Bytes, from);

    // The tables keep ten rows: a row that goes is replaced by a blank one
    // at the end of its table, below every result.
    LineList tabLines = tab.State == TabFile::Read ? SplitLines(tab.Bytes) : LineList{};
    LineList tabKept;
    size_t blanks = 0;
    auto endTable = [&] {
        for (; blanks > 0; --blanks)
            tabKept.push_back(RowLine(ResultRow{}));
    };
    // A table row of the pupil's, under any name they were written under
    // (cut to the table's width).
    auto pupilsRow = [&](const std::string& line) {
        const ResultRow row = ParseRowLine(line);
        if (row.Grade == 0) return false;
        if (FoldNameCp1250(row.Name) == names.Folded) return true;
        for (const std::string& typed : names.TypedCp1250)
            if (row.Name == TableName(typed)) return true;
        return false;
    };
    for (const std::string& line : tabLines) {
        if (line.find('[') != std::string::npos) {
            endTable();
            tabKept.push_back(line);
            continue;
        }
        if (!pupilsRow(line)) {
            tabKept.push_back(line);
            continue;
        }
        ++blanks;
        ++n.TableRows;
    }
    endTable();

    // A damaged tab.dat is set aside, not deleted, so that the teacher keeps
    // what can be read of it; the pupil goes from it too. Its lines that are
    // their rows or show their name are dropped, the rest stays as it was
    // (the program never reads it back, so no table needs its ten rows).
    std::vector<FileText> setAside;
    std::vector<size_t> setAsideLines;
    std::error_code ec;
    for (std::filesystem::directory_iterator it(HdDir.empty() ? "." : HdDir, ec), end;
         !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        std::error_code typeEc;
        if (name.rfind(kSetAsidePrefix, 0) != 0 || !it->is_regular_file(typeEc)) continue;
        if (name.find(".tmp-") != std::string::npos) {
            // Left over from a write cut short (under the lock none is under
            // way), and it may hold the pupil.
            if (write) std::filesystem::remove(it->path(), typeEc);
            continue;
        }
        FileText f{HdDir + name};
        if (!ReadOptional(f)) {
            out.Error = "Súbor " + f.Path + " sa nedá prečítať; nič nebolo vymazané.";
            return out;
        }
        std::string text = f.Bytes;
        ScrambleStream(text);
        size_t dropped = 0;
        f.Kept = KeepLines(text, [&](std::string_view line) {
            const std::string cp(line);
            if (!pupilsRow(cp) && !names.ShownIn(Cp1250ToUtf8(cp))) return false;
            ++dropped;
            return true;
        });
        ScrambleStream(f.Kept);
        n.SetAsideLines += dropped;
        setAside.push_back(std::move(f));
        setAsideLines.push_back(dropped);
    }
    if (ec) {
        out.Error = "Priečinok " + HdDir + " sa nedá prečítať; nič nebolo vymazané.";
        return out;
    }

    // Class lists are the teacher's own files: named, not changed.
    for (const ClassList& list : ReadClassLists(HdDir).Classes)
        for (const std::string& pupil : list.Pupils)
            if (names.Matches(pupil)) {
                out.ClassLists.push_back(list.Name + ".txt");
                break;
            }
    std::sort(out.ClassLists.begin(), out.ClassLists.end());

    if (!write) return out;
    // The answers before their games: cut short between the two, the games
    // still name the answers' ids for the next run.
    ForgetCounts done;
    auto replace = [&](FileText& f, size_t ForgetCounts::*count) {
        if (!f.Changed()) return true;
        if (auto err = os::WriteFileAtomic(f.Path, f.Kept)) {
            out.Error = "Súbor " + f.Path + " sa nepodarilo prepísať (" + *err + ").";
            return false;
        }
        done.*count = n.*count;
        return true;
    };
    const bool logsDone =
        replace(answers, &ForgetCounts::Answers) && replace(games, &ForgetCounts::Games);
    if (logsDone) done.DamagedLines = n.DamagedLines;
    const bool ok = logsDone && replace(report, &ForgetCounts::ReportRecords);
    if (ok && n.TableRows) {
        if (auto err = WriteDataFile(HdDir + "tab.dat", tabKept))
            out.Error = "Súbor " + HdDir + "tab.dat sa nepodarilo prepísať (" + *err + ").";
        else
            done.TableRows = n.TableRows;
    }
    for (size_t i = 0; ok && !out.Error && i < setAside.size(); ++i) {
        if (!setAside[i].Changed()) continue;
        if (auto err = os::WriteFileAtomic(setAside[i].Path, setAside[i].Kept))
            out.Error = "Súbor " + setAside[i].Path + " sa nepodarilo prepísať (" + *err + ").";
        else
            done.SetAsideLines += setAsideLines[i];
    }
    if (out.Error) out.Counts = done;
    return out;
}

} // namespace

ForgetOutcome CountPupilData(const std::string& nameUtf8) {
    return Run(nameUtf8, false);
}

ForgetOutcome ForgetPupil(const std::string& nameUtf8) {
    return Run(nameUtf8, true);
}
