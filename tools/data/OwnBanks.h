#pragma once
// A teacher's own questions live beside the results in the data directory,
// as UTF-8 sources in the format of content/ (vlastne/test/3-2.txt, ...).
// The data directory's banks are always the installed banks with the own
// items added to their topics, so a new installation of the banks keeps them
// and the program, the worksheets and the overview read them like any other.
#include "DataFiles.h"

#include <optional>
#include <string>
#include <vector>

// The folder of own sources under the data directory, and the banks it feeds.
inline constexpr const char* kOwnDir = "vlastne";
inline constexpr const char* kBankNames[] = {"test", "spoj", "spr", "obr"};

// "DATA/vlastne/test/3-2.txt".
std::string OwnSourcePath(const std::string& dataDir, const std::string& bank, int era, int topic);

// The lines of an own source after its header, in Windows-1250. The message
// (UTF-8) says what is wrong when the file cannot be read, has a character
// that Windows-1250 lacks, a "[" after its header or does not begin with the
// topic's header.
struct OwnSource {
    LineList Lines;
    std::string Fault;
};
OwnSource ReadOwnSource(const std::string& path, int era, int topic);

// UTF-8 text of an own source: the header and the lines (Windows-1250).
std::string OwnSourceText(int era, int topic, const LineList& lines);

// The installed bank with `own` items appended at the end of the topic's
// section (a section the bank lacks is added at its end).
LineList AddToSection(const LineList& bank, int era, int topic, const LineList& own);

// Packs DATA/<bank>.dat from the installed bank and every own source of that
// bank. An own source that cannot be used is left out (and stays where it is)
// with a warning. Writes crash-safely; `error` is set when nothing was written.
struct PackReport {
    int OwnItems = 0; // lines taken from own sources
    std::vector<std::string> Warnings;
    std::optional<std::string> Error;
};
PackReport PackWithOwnSources(const LineList& installed, const std::string& bank,
                              const std::string& dataDir);
