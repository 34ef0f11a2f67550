#pragma once
// Where worksheets are kept: the user's documents folder, subfolder
// "Orvalda", each under a new name made of the topic, the kind and the time.
#include <ctime>
#include <optional>
#include <string>
#include <string_view>

namespace worksheet {

// XDG_DOCUMENTS_DIR from user-dirs.dirs in $XDG_CONFIG_HOME (default
// ~/.config) when it names a folder, else ~/Documents. No trailing "/".
std::string DocumentsDir();

// The value of XDG_DOCUMENTS_DIR in the text of a user-dirs.dirs file:
// "$HOME/…" or an absolute path; nothing when the file has no usable one.
std::optional<std::string> DocumentsDirFromUserDirs(std::string_view text, const std::string& home);

// "Grécko - Spájačky 2025-03-05 14.30.pdf" without the ".pdf": letters of
// any language stay, characters a file name should not hold become "-".
std::string WorksheetBaseName(const std::string& title, std::time_t when);

// Writes a new file `base` + `ext` in `dir`, creating the folder when
// needed; when that name is taken, `base` + " (2)" + `ext` and so on, so no
// earlier file is ever replaced. The full path of the file written, or
// nothing when the folder cannot take it (a partial file is removed).
std::optional<std::string> SaveNewFile(const std::string& dir, const std::string& base,
                                       std::string_view bytes, std::string_view ext = ".pdf");

} // namespace worksheet
