#include "Settings.h"

#include "AssetFiles.h"
#include "IniFile.h"
#include "Os.h"
#include "PathLookup.h"

std::string CdDir;
std::string HdDir;
std::string ClickSoundFile;
std::string EnterSoundFile;

namespace {

std::string WithSlash(std::string dir) {
    if (!dir.empty() && dir.back() != '/') dir += '/';
    return dir;
}

} // namespace

std::vector<std::string> SettingsSearchPath() {
    std::vector<std::string> dirs;
    dirs.push_back(WithSlash(os::Env("XDG_CONFIG_HOME", os::HomeDir() + "/.config")));
    std::string list = os::Env("XDG_CONFIG_DIRS", "/etc/xdg");
    size_t start = 0;
    while (start <= list.size()) {
        size_t colon = list.find(':', start);
        std::string dir =
            list.substr(start, colon == std::string::npos ? std::string::npos : colon - start);
        // Relative entries are not valid in this variable; skip them.
        if (!dir.empty() && dir.front() == '/') dirs.push_back(WithSlash(dir));
        if (colon == std::string::npos) break;
        start = colon + 1;
    }
    return dirs;
}

std::string FindSettingsFile() {
    for (const auto& dir : SettingsSearchPath())
        if (os::FileExists(dir + kSettingsFileName)) return dir + kSettingsFileName;
    return {};
}

bool LoadSettings() {
    std::string path = FindSettingsFile();
    if (path.empty()) return false;
    auto text = os::ReadWholeFile(path);
    if (!text) return false;
    TIniFile ini(*text);
    std::string cd = ini.ReadString("KRO", "CD", "");
    std::string hd = ini.ReadString("KRO", "HD", "");
    if (cd.empty() || hd.empty() || !os::DirectoryExists(hd)) return false;
    CdDir = WithSlash(cd);
    HdDir = WithSlash(hd);
    return true;
}

void SetSoundFiles() {
    ClickSoundFile = AssetPath(Asset::ClickSound);
    EnterSoundFile = AssetPath(Asset::EnterSound);
}

std::string AssetPath(const std::string& programPath) {
    return ResolveCaseInsensitive(CdDir, programPath);
}

void ClearSettings() {
    CdDir.clear();
    HdDir.clear();
    ClickSoundFile.clear();
    EnterSoundFile.clear();
}
