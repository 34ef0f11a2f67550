#pragma once
// A teacher's own questions brought in from GIFT or CSV, checked as the
// installed banks are before any of them reaches the data directory.
#include "DataFiles.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

enum class OwnKind { Test, Spoj, Spr };

// One question found in the file, its fields in UTF-8: the question, the
// right answer and two wrong ones; a term and its partner; a statement and
// "1" or "0".
struct OwnItem {
    OwnKind Kind = OwnKind::Test;
    size_t Line = 0; // where it begins in the file, from 1
    std::vector<std::string> Fields;
};

struct ParsedFile {
    std::vector<OwnItem> Items;
    std::vector<std::string> Skipped; // kinds the program does not have, named
    std::vector<std::string> Refused; // malformed questions, named with the reason
    std::string Fatal;                // the file cannot be read as a whole
};

// The largest file taken in: the whole of the program's banks is a few
// hundred kilobytes.
inline constexpr size_t kMaxImportBytes = 4 * 1024 * 1024;

// Why the bytes are not a text file of questions (too large, binary), or
// nothing. UTF-8.
std::optional<std::string> NotQuestionText(std::string_view bytes);

// The text as UTF-8: it is taken as UTF-8 when it is valid UTF-8, else as
// Windows-1250. A byte-order mark is dropped.
std::string DecodeText(std::string_view bytes);

ParsedFile ParseGift(std::string_view utf8);
ParsedFile ParseCsv(std::string_view utf8);

// The width of a Windows-1250 text in pixels at the font of the rows.
using MeasureText = std::function<int(const std::string&)>;

// What a question already in the topic is known by: the question of a test,
// the term of a pair, the statement (Windows-1250).
std::vector<std::string> KnownKeys(OwnKind kind, const LineList& section);

// Checks each item and turns the sound ones into the source lines of their
// bank (Windows-1250): four lines of a test, "term|partner", "1 statement".
// `known` holds the keys of the topic's installed and own items and gains
// the accepted ones, so a file cannot bring the same question twice.
struct CheckedItems {
    std::vector<std::pair<OwnKind, LineList>> Accepted;
    std::vector<std::string> Refused;
};
CheckedItems CheckOwnItems(const std::vector<OwnItem>& items, std::vector<std::string> (&known)[3],
                           const MeasureText& measure);
