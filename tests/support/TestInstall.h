#pragma once
// Fresh installations for tests: a temporary folder with a data directory
// made from the build's initial data files, an asset directory (the build's
// generated tree, or a private copy a test may damage) and ORVALDA.INI in a
// private configuration directory.
#include <string>

// A temporary directory removed with everything in it when it goes.
class TTempDir {
public:
    TTempDir();
    ~TTempDir();
    TTempDir(const TTempDir&) = delete;
    TTempDir& operator=(const TTempDir&) = delete;
    const std::string& Path() const { return path_; }
    // Writes a file below the directory and returns its full path.
    std::string Write(const std::string& name, const std::string& bytes) const;

private:
    std::string path_;
};

struct TTestInstallation {
    struct Options {
        bool CopyAssets = false; // a private asset tree the test may change
        bool WriteSettings = true;
    };
    TTestInstallation();
    explicit TTestInstallation(Options options);

    // Points XDG_CONFIG_HOME, XDG_CONFIG_DIRS and XDG_CACHE_HOME at this
    // installation only.
    void Activate() const;

    TTempDir Root;
    std::string CdDir;     // with a trailing "/"
    std::string HdDir;     // with a trailing "/"
    std::string ConfigDir; // holds ORVALDA.INI
};

// An asset directory under `root` that shows the build's tree through links,
// except for the photograph folder bmp\foto\, which is an empty folder of its
// own. Returns the asset directory (with a trailing "/") and puts the
// photograph folder (with a trailing "/") into `photoDir`.
std::string LinkedAssetsWithOwnPhotos(const TTempDir& root, std::string& photoDir);

// The build's generated asset tree and initial data files.
std::string BuildAssetDir();
std::string BuildDataDir();
