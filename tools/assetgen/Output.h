#pragma once
// Writes the asset tree: each file under the path the program uses for it,
// with "\" turned into "/" and the top folder "bmp" written once, as "BMP",
// since the program looks files up without regard to case.
#include "Canvas.h"

#include <cstdint>
#include <filesystem>
#include <set>
#include <string>

class AssetWriter {
  public:
    explicit AssetWriter(std::filesystem::path root);

    // Removes the files of an earlier run, so a renamed picture leaves no
    // stale copy behind.
    void RemoveOldFiles() const;

    void Bitmap(const std::string& assetPath, const Canvas& canvas);
    void Raw(const std::string& assetPath, const std::string& bytes);
    // A photograph of the picture tasks: the table lists their folder, not
    // each file, so they stay out of the comparison with it.
    void Photo(const std::string& assetPath, const std::string& jpeg);

    // Compares what was written with the table of asset files; prints every
    // difference and returns false when there is one.
    bool MatchesTable() const;
    size_t Count() const { return written_.size() + photos_.size(); }

    static std::filesystem::path DiskPath(const std::string& assetPath);

  private:
    std::filesystem::path root_;
    std::set<std::string> written_; // lower-cased asset paths
    std::set<std::string> photos_;  // lower-cased, outside the table

    void Write(const std::string& assetPath, const std::string& bytes, std::set<std::string>& into);
};

// Little-endian integers of the Windows file formats (cursors, sounds).
inline void Put16(std::string& s, uint32_t v) {
    s += char(v & 0xFF);
    s += char((v >> 8) & 0xFF);
}
inline void Put32(std::string& s, uint32_t v) {
    Put16(s, v & 0xFFFF);
    Put16(s, v >> 16);
}
