#pragma once
// Writes the asset tree: each file under the path the program uses for it,
// with "\" turned into "/" and the top folder "bmp" written once, as "BMP",
// since the program looks files up without regard to case. The pictures and
// cursors are drawn into it at its scale and listed in Asset::Drawings.
#include "Pictures.h"

#include <cstdint>
#include <filesystem>
#include <set>
#include <string>

class AssetWriter : public PictureSink {
  public:
    explicit AssetWriter(std::filesystem::path root, double scale = 1);

    // Removes the files of an earlier run, so a renamed picture leaves no
    // stale copy behind.
    void RemoveOldFiles() const;

    double Scale() const override { return scale_; }
    bool Wants(const std::string&) const override { return true; }
    void Bitmap(const std::string& assetPath, const Canvas& canvas) override;
    void Cursor(const std::string& assetPath, const Canvas& canvas, int hotX, int hotY) override;
    void Raw(const std::string& assetPath, const std::string& bytes);
    // A photograph of the picture tasks: the table lists their folder, not
    // each file, so they stay out of the comparison with it.
    void Photo(const std::string& assetPath, const std::string& jpeg);
    // Writes the list of the drawn pictures and cursors.
    void WriteDrawings();

    // Compares what was written with the table of asset files; prints every
    // difference and returns false when there is one.
    bool MatchesTable() const;
    size_t Count() const { return written_.size() + photos_.size(); }

    static std::filesystem::path DiskPath(const std::string& assetPath);

  private:
    std::filesystem::path root_;
    double scale_;
    std::set<std::string> written_; // lower-cased asset paths
    std::set<std::string> photos_;  // lower-cased, outside the table
    std::string drawings_;          // the lines of Asset::Drawings

    void Write(const std::string& assetPath, const std::string& bytes, std::set<std::string>& into);
    void Drawn(const std::string& assetPath, const std::string& bytes);
};
