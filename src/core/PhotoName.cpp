#include "PhotoName.h"

#include "AssetFiles.h"

bool IsSafePhotoName(const std::string& name) {
    if (name.empty() || name == "." || name == "..") return false;
    return name.find_first_of(std::string("/\\\0", 3)) == std::string::npos;
}

std::optional<std::string> PhotoAssetPath(const std::string& name) {
    if (!IsSafePhotoName(name)) return std::nullopt;
    return std::string(Asset::FotoDir) + name;
}
