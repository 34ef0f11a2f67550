#pragma once
// One pupil, one name: the program, the overview and the tools compare pupils'
// names folded, so "Nováková  Jana", "jana novakova" and "JANA NOVÁKOVÁ" are
// the same pupil. The table rows and the report keep the name as typed.
//
// Folding works on UTF-8, the text of the game log and the class lists; the
// program's own Windows-1250 names go through FoldNameCp1250. A folded name
// is UTF-8: letters in lower case with their diacritics dropped (every letter
// Windows-1250 holds becomes plain ASCII; other letters are only lowered
// where they are Latin), words split at blanks and control characters, in
// alphabetical order, joined by one blank. Malformed UTF-8 bytes are dropped.
#include <string>
#include <string_view>
#include <vector>

// Case and diacritics folded, blanks around and between words squeezed to
// one, the words in the order typed: "  Nováková  Jana " -> "novakova jana".
std::string FoldText(std::string_view utf8);

// FoldText with the words in alphabetical order: the pupil's identity.
std::string FoldName(std::string_view utf8);
std::string FoldNameCp1250(std::string_view cp1250);

// The words of FoldText, in the order typed.
std::vector<std::string> FoldedWords(std::string_view utf8);

// Whether a name offers itself for what has been typed so far, both folded:
// the last word typed begins a word of the name, and the words typed before
// it are other words of the name, in any order ("nov", "jana nov" and
// "novakova j" all find "Jana Nováková"). Blank typing finds nothing.
bool NameStartsWithTyped(std::string_view nameUtf8, std::string_view typedUtf8);
