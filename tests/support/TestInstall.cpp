/*
 * Gives tests files they may change while the build's own stay as they are. TTempDir owns the
 * folder, and TTestInstallation fills it when constructed: data files are copied, while assets are
 * used in place unless a copy is asked for. The program's environment points there only after
 * Activate, which changes it for the whole process and so belongs before any lookup of the
 * settings. LinkedAssetsWithOwnPhotos lies between using and copying the assets: links, with one
 * real folder.
 */
#include "TestInstall.h"

#include "Os.h"

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace fs = std::filesystem;

TTempDir::TTempDir() {
    std::string tmpl = (fs::temp_directory_path() / "orvalda-test-XXXXXX").string();
    // mkdtemp writes the chosen name over the X's in this buffer, so the path is taken from it
    // afterwards.
    if (!::mkdtemp(tmpl.data())) throw std::runtime_error("cannot create a temporary directory");
    path_ = tmpl;
}

TTempDir::~TTempDir() {
    // With an error code remove_all reports failure without throwing, which a destructor must not
    // do.
    std::error_code ec;
    fs::remove_all(path_, ec);
}

std::string TTempDir::Write(const std::string& name, const std::string& bytes) const {
    fs::path p = fs::path(path_) / name;
    fs::create_directories(p.parent_path());
    if (auto err = os::WriteFileAtomic(p.string(), bytes)) throw std::runtime_error(*err);
    return p.string();
}

namespace {

// The cast to unsigned char is needed because tolower is undefined for negative values, which
// bytes above 127 can be.
std::string Lower(std::string s) {
    for (char& c : s)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

} // namespace

std::string LinkedAssetsWithOwnPhotos(const TTempDir& root, std::string& photoDir) {
    const fs::path cd = fs::path(root.Path()) / "cd";
    fs::create_directories(cd);
    // Used when the build has no such folder; otherwise the name is taken as spelled on disk.
    fs::path bmp = cd / "BMP";
    for (const auto& entry : fs::directory_iterator(BuildAssetDir())) {
        const fs::path name = entry.path().filename();
        if (Lower(name.string()) != "bmp") {
            fs::create_symlink(entry.path(), cd / name);
            continue;
        }
        // Linking this folder whole would place the test's photographs in the build tree, so it is
        // made for real and its contents are linked one by one.
        bmp = cd / name;
        fs::create_directories(bmp);
        for (const auto& inner : fs::directory_iterator(entry.path()))
            if (Lower(inner.path().filename().string()) != "foto")
                fs::create_symlink(inner.path(), bmp / inner.path().filename());
    }
    fs::create_directories(bmp / "foto");
    photoDir = (bmp / "foto").string() + "/";
    return cd.string() + "/";
}

std::string BuildAssetDir() { return ORVALDA_BUILD_ASSETS; }
std::string BuildDataDir() { return ORVALDA_BUILD_DATA; }

TTestInstallation::TTestInstallation() : TTestInstallation(Options{}) {}

TTestInstallation::TTestInstallation(Options options) {
    const fs::path root = Root.Path();
    HdDir = (root / "data").string() + "/";
    ConfigDir = (root / "config").string();
    fs::create_directories(HdDir);
    fs::create_directories(ConfigDir);
    if (fs::exists(BuildDataDir()))
        fs::copy(BuildDataDir(), HdDir, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    if (options.CopyAssets) {
        CdDir = (root / "cd").string() + "/";
        fs::create_directories(CdDir);
        if (fs::exists(BuildAssetDir())) fs::copy(BuildAssetDir(), CdDir, fs::copy_options::recursive);
    } else {
        CdDir = BuildAssetDir() + "/";
    }
    if (options.WriteSettings)
        Root.Write("config/ORVALDA.INI", "[KRO]\nCD=" + CdDir + "\nHD=" + HdDir + "\n");
}

void TTestInstallation::Activate() const {
    ::setenv("XDG_CONFIG_HOME", ConfigDir.c_str(), 1);
    ::setenv("XDG_CONFIG_DIRS", (Root.Path() + "/no-system-config").c_str(), 1);
    // The index of the answers log is kept in the cache, never the tester's.
    ::setenv("XDG_CACHE_HOME", (Root.Path() + "/cache").c_str(), 1);
}
