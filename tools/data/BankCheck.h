#pragma once
// Checks a question bank or a table of results against its format and says
// every fault in words a teacher understands.
#include "DataFiles.h"

#include <string>
#include <vector>

enum class BankKind { Test, Spoj, Spr, Obr, Tab };

// The kind named on the command line ("test", "spoj", "spr", "obr", "tab").
bool ParseBankKind(const std::string& name, BankKind& kind);

// The items a game of the largest size needs from every section.
inline constexpr int kFullGame = 20;

// Every fault found, one message each (UTF-8); empty when the bank is sound.
// `cdDir` is the asset directory that picture tasks' photographs must be in
// (each is decoded and its size checked); empty skips that check.
// `allowEmpty` accepts a section with no items at all: a topic not written
// yet, whose game says that there are not enough items.
std::vector<std::string> CheckBank(const LineList& lines, BankKind kind, const std::string& cdDir,
                                   bool allowEmpty = false);
