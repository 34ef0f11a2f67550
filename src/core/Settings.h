#pragma once
// Where the program is installed: the asset directory (pictures, photographs,
// cursors, sounds; may be read-only) and the data directory (question banks,
// results), read from ORVALDA.INI, section KRO, keys CD and HD.
#include "PathLookup.h"

#include <string>
#include <vector>

inline constexpr const char* kAppTitle = "Orvalda Kronela";
inline constexpr const char* kSettingsFileName = "ORVALDA.INI";

// Shown when the installation is unusable; the program then ends. UTF-8 here,
// like every text that goes straight to a message box.
inline constexpr const char* kInstallMessage =
    "Nie je možné načítať niektorý z nainštalovaných súborov. Nainštalujte aplikáciu znovu.";

// Both end with "/" once LoadSettings has succeeded; HdDir is known to exist.
extern std::string CdDir;
extern std::string HdDir;
extern std::string ClickSoundFile;
extern std::string EnterSoundFile;

// The places where the settings file is looked for, in order:
// $XDG_CONFIG_HOME (default ~/.config), then each of $XDG_CONFIG_DIRS
// (default /etc/xdg).
std::vector<std::string> SettingsSearchPath();

// The first ORVALDA.INI on the search path, or empty when there is none.
std::string FindSettingsFile();

// Fills CdDir and HdDir. False when the file is missing, either key is empty
// or the data directory does not exist: the caller shows kInstallMessage and
// ends the program.
bool LoadSettings();

void SetSoundFiles();

// Turns a path of the program's own ("BMP\tabs\3_2_t.bmp", any letter case,
// "\" or "/" between parts) into a real path under CdDir. Each part is matched
// exactly first, then without regard to letter case; a part that matches
// nothing is kept as written, so the caller's open fails with that name.
std::string AssetPath(const std::string& programPath);

// Clears the four texts at the end of the program.
void ClearSettings();
