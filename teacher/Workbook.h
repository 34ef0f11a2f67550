#pragma once
// The overview as a workbook (sheets "Žiaci", "Hry", "Otázky") and the games
// as CSV, for a spreadsheet. A pupil's name is always text there, never a
// formula.
#include "Overview.h"

#include <optional>
#include <string>

namespace overview {

// The bytes of the .xlsx file; nothing (and the reason in `why`) when the
// workbook could not be made.
std::optional<std::string> WorkbookBytes(const Data& data, std::string& why);

// The games, one a row, UTF-8 with a byte-order mark (so that spreadsheets
// take it for UTF-8), RFC 4180. A text that starts with =, +, -, @, a tab or
// a carriage return gets a "'" in front, so no spreadsheet reads it as a
// formula.
std::string GamesCsv(const Data& data);

// The text as a CSV cell that no spreadsheet runs.
std::string CsvText(std::string_view text);

} // namespace overview
