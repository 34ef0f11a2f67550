#include "PathLookup.h"

#include <cctype>
#include <filesystem>

namespace {

std::string WithSlash(std::string dir) {
    if (!dir.empty() && dir.back() != '/') dir += '/';
    return dir;
}

bool SameFolded(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

std::string MatchPart(const std::string& dir, const std::string& part) {
    namespace fs = std::filesystem;
    std::error_code ec;
    if (fs::exists(dir + part, ec)) return part;
    for (fs::directory_iterator it(dir.empty() ? "." : dir, ec), end; !ec && it != end;
         it.increment(ec)) {
        std::string name = it->path().filename().string();
        if (SameFolded(name, part)) return name;
    }
    return part;
}

} // namespace

std::string ResolveCaseInsensitive(const std::string& baseDir, const std::string& programPath) {
    std::string path = WithSlash(baseDir);
    size_t start = 0;
    while (start < programPath.size()) {
        size_t sep = programPath.find_first_of("\\/", start);
        std::string part =
            programPath.substr(start, sep == std::string::npos ? std::string::npos : sep - start);
        if (!part.empty() && part != ".") {
            if (part == "..") part = "_";
            path += MatchPart(path, part);
            if (sep != std::string::npos) path += '/';
        }
        if (sep == std::string::npos) break;
        start = sep + 1;
    }
    return path;
}
