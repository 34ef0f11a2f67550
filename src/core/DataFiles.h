#pragma once
// The five data files of the data directory: four question banks and the
// table of results. On disk each byte of the text is combined with one key
// byte by exclusive-or, so the files cannot be read in a text editor.
#include "Os.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

using LineList = std::vector<std::string>;

// The one key byte of every .dat file, for reading and writing alike.
inline constexpr unsigned char kScrambleKey = 0xA7;

extern LineList TestData;
extern LineList SpojData;
extern LineList SprData;
extern LineList ObrData;
extern LineList TabData;

// Scrambles or unscrambles the whole buffer in place (the same operation).
void ScrambleStream(std::string& bytes);

// Text to lines: a line ends at CR, LF or CR LF; a NUL ends the text; a line
// end at the very end adds no empty line.
LineList SplitLines(std::string_view text);

// Lines to text: every line followed by CR LF. This is also the "joined text"
// that the question banks and the results are searched in.
std::string JoinLines(const LineList& lines);

// Reads the scrambled file into lines; nothing when it cannot be read.
std::optional<LineList> ReadDataFile(const std::string& path);

// Scrambles the lines and writes them crash-safely: the old file stays whole
// until the new one is complete on disk. Returns the reason on failure.
std::optional<std::string> WriteDataFile(const std::string& path, const LineList& lines);

// Loads test.dat, spoj.dat, spr.dat, obr.dat and tab.dat from HdDir. Throws
// EFOpenError naming the first file that cannot be read.
void LoadDataFiles();

// Writes TabData to tab.dat. Returns the reason when it could not.
std::optional<std::string> SaveTabData();

// Every copy of the program that shares the data directory takes this lock
// before it reads tab.dat to change it, writes tab.dat or appends to
// Vysledky.dat, and holds it no longer than that.
inline constexpr const char* kDataLockName = "tab.lock";
// How long a copy waits for the lock before it gives up (a dead network
// mount, a copy stuck while it holds it).
inline constexpr int kDataLockWaitMs = 3000;
os::FileLock LockDataDirectory();

// Removes the temporary files "tab.dat.tmp-..." that a write cut off by a
// kill or a power cut leaves behind. Safe beside other copies: it runs under
// the lock, and a copy holds the lock for as long as its temporary file lives.
void RemoveLeftoverTempFiles();

// What reading tab.dat afresh found.
struct TabFile {
    enum { Read, Missing, Unreadable } State = Missing;
    std::string Bytes; // unscrambled, when Read
};
TabFile ReadTabFile();

// Releases the four question lists (at the end of the program).
void ReleaseQuestionBanks();

// At the end of the program: writes tab.dat and releases the question banks.
// Returns the reason when tab.dat could not be written; the previous tab.dat
// is then left as it was.
std::optional<std::string> SaveDataFiles();

// Shown when tab.dat cannot be written (UTF-8).
inline constexpr const char* kSaveFailedMessage =
    "Výsledky sa nepodarilo uložiť do súboru tab.dat. Skontrolujte, či je v dátovom "
    "priečinku voľné miesto a či doň možno zapisovať.";
