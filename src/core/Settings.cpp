#include "Settings.h"

#include "IniFile.h"
#include "Os.h"

#include <cctype>
#include <filesystem>

std::string CdDir;
std::string HdDir;
std::string ClickSoundFile;
std::string EnterSoundFile;

namespace {

std::string WithSlash(std::string dir) {
    if (!dir.empty() && dir.back() != '/') dir += '/';
    return dir;
}

bool SameFolded(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

std::string MatchPart(const std::string& dir, const std::string& part) {
    namespace fs = std::filesystem;
    std::error_code ec;
    if (fs::exists(dir + part, ec)) return part;
    for (fs::directory_iterator it(dir.empty() ? "." : dir, ec), end; !ec && it != end; it.increment(ec)) {
        std::string name = it->path().filename().string();
        if (SameFolded(name, part)) return name;
    }
    return part;
}

} // namespace

std::vector<std::string> SettingsSearchPath() {
    std::vector<std::string> dirs;
    dirs.push_back(WithSlash(os::Env("XDG_CONFIG_HOME", os::HomeDir() + "/.config")));
    std::string list = os::Env("XDG_CONFIG_DIRS", "/etc/xdg");
    size_t start = 0;
    while (start <= list.size()) {
        size_t colon = list.find(':', start);
        std::string dir = list.substr(start, colon == std::string::npos ? std::string::npos : colon - start);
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
    ClickSoundFile = AssetPath("sound\\click.wav");
    EnterSoundFile = AssetPath("sound\\enter.wav");
}

std::string ResolveCaseInsensitive(const std::string& baseDir, const std::string& programPath) {
    std::string path = WithSlash(baseDir);
    size_t start = 0;
    while (start < programPath.size()) {
        size_t sep = programPath.find_first_of("\\/", start);
        std::string part = programPath.substr(start, sep == std::string::npos ? std::string::npos : sep - start);
        if (!part.empty() && part != ".") {
            // ".." never climbs out of the asset tree.
            if (part == "..") part = "_";
            path += MatchPart(path, part);
            if (sep != std::string::npos) path += '/';
        }
        if (sep == std::string::npos) break;
        start = sep + 1;
    }
    return path;
}

std::string AssetPath(const std::string& programPath) { return ResolveCaseInsensitive(CdDir, programPath); }

void ClearSettings() {
    CdDir.clear();
    HdDir.clear();
    ClickSoundFile.clear();
    EnterSoundFile.clear();
}
