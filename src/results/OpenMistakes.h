#pragma once
// A pupil's open mistakes in a topic and kind: the items they answered wrong
// and have not answered right since in two later games (a wrong answer again
// starts the count over), among the items the bank holds now. The program
// offers them first on the setup screen, the print library prints them first
// and the overview lists them, all by this one rule.
//
// The answers come from the game log of the data directory. hry.csv is small
// (one row a game) and says which games are the pupil's; their answer rows
// are found in odpovede.csv through an index of each game's rows (game ->
// byte range) kept in $XDG_CACHE_HOME/orvalda/. The index records how much of
// the log it covers and checksums of its first and last bytes; it is extended
// by what was appended since, and rebuilt when it is damaged or does not
// match the log (rewritten, or the rows at an offset are not that game's).
#include "DataFiles.h"
#include "GameLog.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

// One item of a topic's section as a game draws it, and its key in the log.
struct BankItem {
    int Item = 0;    // the test question's number; a row game's line number
    std::string Key; // ItemKey of its lines as the bank holds them
};

// The items of a section for a kind ('t', 's', 'r', 'o'), in bank order: the
// four-line test records, the well-formed pair and statement lines, the
// five-line picture groups.
std::vector<BankItem> BankItems(const LineList& section, char kind);

// The rule: the answers of one pupil's games in a topic and kind, the games in
// the order played; the keys of the open mistakes that are in `bank`, in the
// order they were last answered wrong.
std::vector<std::string> OpenMistakeKeys(const std::vector<std::vector<AnswerRow>>& games,
                                         const std::unordered_set<std::string>& bank);

// The open mistakes of a pupil (folded name, FoldName) in topic "E-T" and kind,
// read from HdDir's game log under the data directory's lock. None when the
// name is empty, a log cannot be read or is not a game log, or the lock is
// not had within its limit.
std::vector<std::string> FindOpenMistakes(std::string_view pupil, std::string_view topic, char kind,
                                          const std::unordered_set<std::string>& bank);

// The same on a screen's path, which must not wait on the log: when the
// index lags more than `limit` bytes behind the log (none yet, a log
// rewritten, many games played elsewhere), nothing (std::nullopt) and the
// index is brought up to date in the background; ask again once
// MistakesIndexBusy() is false. Writes nothing itself.
inline constexpr uint64_t kAtOnceBytes = 4 << 20;
std::optional<std::vector<std::string>>
FindOpenMistakesAtOnce(std::string_view pupil, std::string_view topic, char kind,
                       const std::unordered_set<std::string>& bank, uint64_t limit = kAtOnceBytes);

// Brings the index of HdDir's answers log up to date in the background (the
// program starts it at its start, so that the first look-up finds it ready).
// Called from one thread, as the look-ups above.
void RefreshMistakesIndex();
bool MistakesIndexBusy();

// The open mistakes of the pupil and the topic and kind chosen now (PlayerName,
// EraNo, TopicInEra, GameKind), among the items of the loaded bank: their item
// numbers as BankItems gives them; nothing while the index is being brought up
// to date (as FindOpenMistakesAtOnce).
std::optional<std::vector<int>> OpenMistakesOfSelection();
