#include "DataFiles.h"

#include "Errors.h"
#include "Os.h"
#include "Settings.h"

LineList TestData;
LineList SpojData;
LineList SprData;
LineList ObrData;
LineList TabData;

void ScrambleStream(std::string& bytes) {
    for (char& c : bytes) c = static_cast<char>(static_cast<unsigned char>(c) ^ kScrambleKey);
}

LineList SplitLines(std::string_view text) {
    if (size_t nul = text.find('\0'); nul != std::string_view::npos) text = text.substr(0, nul);
    LineList lines;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find_first_of("\r\n", start);
        if (end == std::string_view::npos) {
            lines.emplace_back(text.substr(start));
            break;
        }
        lines.emplace_back(text.substr(start, end - start));
        start = end + ((text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n') ? 2 : 1);
    }
    return lines;
}

std::string JoinLines(const LineList& lines) {
    size_t size = 0;
    for (const auto& l : lines) size += l.size() + 2;
    std::string text;
    text.reserve(size);
    for (const auto& l : lines) {
        text += l;
        text += "\r\n";
    }
    return text;
}

std::optional<LineList> ReadDataFile(const std::string& path) {
    auto bytes = os::ReadWholeFile(path);
    if (!bytes) return std::nullopt;
    ScrambleStream(*bytes);
    return SplitLines(*bytes);
}

std::optional<std::string> WriteDataFile(const std::string& path, const LineList& lines) {
    std::string bytes = JoinLines(lines);
    ScrambleStream(bytes);
    return os::WriteFileAtomic(path, bytes);
}

void LoadDataFiles() {
    struct File {
        const char* name;
        LineList* list;
    };
    static const File kFiles[] = {
        {"test.dat", &TestData}, {"spoj.dat", &SpojData}, {"spr.dat", &SprData},
        {"obr.dat", &ObrData},   {"tab.dat", &TabData},
    };
    for (const auto& f : kFiles) {
        auto lines = ReadDataFile(HdDir + f.name);
        if (!lines) throw EFOpenError(HdDir + f.name);
        *f.list = std::move(*lines);
    }
}

std::optional<std::string> SaveTabData() { return WriteDataFile(HdDir + "tab.dat", TabData); }

std::optional<std::string> SaveDataFiles() {
    auto err = SaveTabData();
    ReleaseQuestionBanks();
    return err;
}

void ReleaseQuestionBanks() {
    for (LineList* l : {&TestData, &SpojData, &SprData, &ObrData}) LineList().swap(*l);
}

os::FileLock LockDataDirectory() {
    // The lock file gets tab.dat's mode, so in a data directory shared by
    // many pupils each of them can lock it.
    unsigned mode = os::FileMode(HdDir + "tab.dat").value_or(0644);
    return os::FileLock::Acquire(HdDir + kDataLockName, kDataLockWaitMs, mode);
}

void RemoveLeftoverTempFiles() {
    os::FileLock lock = LockDataDirectory();
    if (!lock.Held()) return; // another copy is writing: its file is no leftover
    os::RemoveFilesStartingWith(HdDir.empty() ? "." : HdDir, "tab.dat.tmp-");
}

TabFile ReadTabFile() {
    TabFile file;
    const std::string path = HdDir + "tab.dat";
    if (!os::PathExists(path)) return file;
    auto bytes = os::ReadWholeFile(path);
    if (!bytes) {
        file.State = TabFile::Unreadable;
        return file;
    }
    file.State = TabFile::Read;
    file.Bytes = std::move(*bytes);
    ScrambleStream(file.Bytes);
    return file;
}
