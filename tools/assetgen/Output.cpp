#include "Output.h"

#include "AssetFiles.h"
#include "Manifest.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iostream>
#include <stdexcept>

namespace fs = std::filesystem;

namespace {

std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

} // namespace

AssetWriter::AssetWriter(fs::path root, double scale) : root_(std::move(root)), scale_(scale) {}

fs::path AssetWriter::DiskPath(const std::string& assetPath) {
    fs::path out;
    size_t start = 0;
    bool first = true;
    while (start <= assetPath.size()) {
        size_t end = assetPath.find('\\', start);
        if (end == std::string::npos) end = assetPath.size();
        std::string part = assetPath.substr(start, end - start);
        if (first && Lower(part) == "bmp") part = "BMP";
        out /= part;
        first = false;
        start = end + 1;
    }
    return out;
}

void AssetWriter::RemoveOldFiles() const {
    if (!fs::exists(root_)) return;
    for (const auto& entry : fs::recursive_directory_iterator(root_))
        if (entry.is_regular_file()) fs::remove(entry.path());
}

void AssetWriter::Write(const std::string& assetPath, const std::string& bytes,
                        std::set<std::string>& into) {
    const fs::path path = root_ / DiskPath(assetPath);
    fs::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) throw std::runtime_error("cannot write " + path.string());
    if (!into.insert(Lower(assetPath)).second)
        throw std::runtime_error("written twice: " + assetPath);
}

void AssetWriter::Raw(const std::string& assetPath, const std::string& bytes) {
    Write(assetPath, bytes, written_);
}

void AssetWriter::Photo(const std::string& assetPath, const std::string& jpeg) {
    Write(assetPath, jpeg, photos_);
}

void AssetWriter::Drawn(const std::string& assetPath, const std::string& bytes) {
    Raw(assetPath, bytes);
    drawings_ += ManifestLine(ContentHash(bytes), assetPath);
}

void AssetWriter::Bitmap(const std::string& assetPath, const Canvas& canvas) {
    Drawn(assetPath, EncodeBmp(canvas));
}

void AssetWriter::Cursor(const std::string& assetPath, const Canvas& canvas, int hotX, int hotY) {
    Drawn(assetPath, EncodeCursor(canvas, hotX, hotY));
}

void AssetWriter::WriteDrawings() {
    Raw(Asset::Drawings, drawings_);
}

bool AssetWriter::MatchesTable() const {
    bool ok = true;
    std::set<std::string> listed;
    for (const AssetFile& f : AssetFiles()) {
        listed.insert(Lower(f.Path));
        if (!written_.count(Lower(f.Path))) {
            std::cerr << "assetgen: not drawn: " << f.Path << "\n";
            ok = false;
        }
    }
    for (const std::string& path : written_) {
        if (!listed.count(path)) {
            std::cerr << "assetgen: drawn but not in the table: " << path << "\n";
            ok = false;
        }
    }
    return ok;
}
