// The program's pictures at a scale: what it draws for one picture is what the
// generator writes into its --scale tree, drawn once and then read from the
// cache, and never a picture a school replaced by hand.
#include "PictureProvider.h"
#include "AssetFiles.h"
#include "Cursors.h"
#include "Manifest.h"
#include "Pictures.h"
#include "Selection.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

const std::string kTree = ORVALDA_BUILD_ASSETS;

std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
void WriteAll(const fs::path& path, const std::string& bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}
uint32_t U32(const std::string& b, size_t at) {
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i)
        v |= uint32_t(uint8_t(b[at + i])) << (8 * i);
    return v;
}
uint32_t Premultiplied(uint32_t p) {
    const uint32_t a = p >> 24;
    auto mul = [a](uint32_t c) { return (c * a + 127) / 255; };
    return a << 24 | mul((p >> 16) & 0xFF) << 16 | mul((p >> 8) & 0xFF) << 8 | mul(p & 0xFF);
}

// A picture file of a tree as the provider gives pictures: premultiplied
// 0xAARRGGBB by rows, and the hotspot of a cursor.
tk::ScaledPicture Decode(const std::string& b) {
    tk::ScaledPicture p;
    if (b.size() > 2 && b[0] == 'B' && b[1] == 'M') { // 24-bit, bottom-up, as the generator writes
        p.Width = int(U32(b, 18));
        p.Height = int(U32(b, 22));
        const size_t stride = (size_t(p.Width) * 3 + 3) & ~size_t(3);
        for (int y = 0; y < p.Height; ++y)
            for (int x = 0; x < p.Width; ++x) {
                const size_t at = 54 + size_t(p.Height - 1 - y) * stride + size_t(x) * 3;
                p.Pixels.push_back(0xFF000000u | uint32_t(uint8_t(b[at + 2])) << 16 |
                                   uint32_t(uint8_t(b[at + 1])) << 8 | uint8_t(b[at]));
            }
    } else { // a cursor: 32-bit straight alpha, bottom-up
        p.HotX = int(uint8_t(b[10]) | uint8_t(b[11]) << 8);
        p.HotY = int(uint8_t(b[12]) | uint8_t(b[13]) << 8);
        p.Width = int(U32(b, 22 + 4));
        p.Height = int(U32(b, 22 + 8)) / 2;
        for (int y = 0; y < p.Height; ++y)
            for (int x = 0; x < p.Width; ++x)
                p.Pixels.push_back(
                    Premultiplied(U32(b, 22 + 40 + (size_t(p.Height - 1 - y) * p.Width + x) * 4)));
    }
    return p;
}

struct TempDir {
    fs::path path;
    TempDir() {
        std::string t = (fs::temp_directory_path() / "orvalda-pictures-XXXXXX").string();
        path = ::mkdtemp(t.data());
    }
    ~TempDir() { fs::remove_all(path); }
};

// Pictures of every kind the program asks for: full-screen text with
// shadows, a title with wrapped and shrunk text, a cut-out of the setup
// screen, an image-list strip, the bubble drawn without antialiasing, a cursor.
std::vector<std::string> Samples() {
    return {Asset::Title,    TitlePicture(3, 2, 1), CountButton(15, true),
            Asset::Pokracuj, Asset::Hint3,          Asset::CursorHand};
}

std::string Path(const fs::path& tree, const std::string& asset) {
    return tree.string() + "/" + asset;
}

class ScaledTree : public testing::TestWithParam<double> {};

TEST_P(ScaledTree, OnePictureDrawnByTheProgramIsThePictureOfTheGeneratorsTree) {
    const double scale = GetParam();
    TempDir tree, cache;
    char arg[32];
    std::snprintf(arg, sizeof arg, "%g", scale);
    const std::string command = std::string(ORVALDA_ASSETGEN) + " --scale " + arg + " " +
                                tree.path.string() + " > /dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    PictureProviderCounts counts;
    const auto provider = MakePictureProvider(kTree + "/", cache.path.string(), &counts);
    for (const std::string& asset : Samples()) {
        SCOPED_TRACE(asset);
        const tk::ScaledPicture one = Decode(ReadAll(tk::ResolvePath(Path(kTree, asset))));
        tk::ScaledPicture drawn;
        ASSERT_TRUE(provider(Path(kTree, asset), scale, drawn));
        const tk::ScaledPicture file = Decode(ReadAll(tk::ResolvePath(Path(tree.path, asset))));
        EXPECT_EQ(drawn.Width, std::lround(one.Width * scale));
        EXPECT_EQ(drawn.Height, std::lround(one.Height * scale));
        EXPECT_EQ(drawn.Width, file.Width);
        EXPECT_EQ(drawn.Height, file.Height);
        EXPECT_EQ(drawn.HotX, file.HotX);
        EXPECT_EQ(drawn.HotY, file.HotY);
        EXPECT_TRUE(drawn.Pixels == file.Pixels);
        EXPECT_TRUE(drawn.LargerFile.empty());
        if (FindAssetFile(asset)->Type == AssetType::Cursor) {
            // The toolkit's own reader takes the cursor at its scaled size.
            const auto cursor =
                tk::ParseCursorFile(ReadAll(tk::ResolvePath(Path(tree.path, asset))));
            ASSERT_TRUE(cursor);
            EXPECT_EQ(cursor->width, drawn.Width);
            EXPECT_EQ(cursor->height, drawn.Height);
            EXPECT_EQ(cursor->hotX, drawn.HotX);
            EXPECT_EQ(cursor->hotY, drawn.HotY);
            std::vector<uint32_t> premultiplied;
            for (uint32_t p : cursor->argb)
                premultiplied.push_back(Premultiplied(p));
            EXPECT_TRUE(premultiplied == drawn.Pixels);
        }
    }
    EXPECT_EQ(counts.Draws, int(Samples().size()));
}

INSTANTIATE_TEST_SUITE_P(Scales, ScaledTree, testing::Values(1.5, 2.25));

// A small tree of the generator's files: the list of drawings and a few of
// the pictures it names, in a folder the test may change.
class Cache : public testing::Test {
  protected:
    TempDir tree, cache;
    PictureProviderCounts counts;
    void SetUp() override {
        for (const std::string& asset :
             {std::string(Asset::Drawings), std::string(Asset::Title), std::string(Asset::Credits),
              std::string(Asset::CursorArrow)}) {
            const std::string from = tk::ResolvePath(Path(kTree, asset));
            WriteAll(tree.path / fs::relative(from, kTree), ReadAll(from));
        }
    }
    tk::PictureProvider Start(const std::string& cacheDir) {
        return MakePictureProvider(tree.path.string() + "/", cacheDir, &counts);
    }
    tk::PictureProvider Start() { return Start(cache.path.string()); }
    std::string Title() const { return Path(tree.path, Asset::Title); }
    std::vector<fs::path> CacheFiles() const {
        std::vector<fs::path> files;
        for (const auto& e : fs::recursive_directory_iterator(cache.path))
            if (e.is_regular_file()) files.push_back(e.path());
        return files;
    }
};

TEST_F(Cache, TheNextStartReadsWhatTheFirstDrew) {
    tk::ScaledPicture first, again;
    ASSERT_TRUE(Start()(Title(), 2.25, first));
    EXPECT_EQ(counts.Draws, 1);
    EXPECT_EQ(first.Width, 1440);
    EXPECT_EQ(first.Height, 1080);
    ASSERT_EQ(CacheFiles().size(), 1u);
    ASSERT_TRUE(Start()(Title(), 2.25, again));
    EXPECT_EQ(counts.Draws, 1);
    EXPECT_EQ(counts.CacheReads, 1);
    EXPECT_TRUE(first.Pixels == again.Pixels);
    // Another scale is another picture.
    ASSERT_TRUE(Start()(Title(), 1.5, again));
    EXPECT_EQ(counts.Draws, 2);
    EXPECT_EQ(again.Width, 960);
}

TEST_F(Cache, AChangedTreeIsDrawnAnew) {
    tk::ScaledPicture p;
    ASSERT_TRUE(Start()(Title(), 2.25, p));
    // A new generator run that drew another picture differently.
    const fs::path list = tk::ResolvePath(Path(tree.path, Asset::Drawings));
    std::string text = ReadAll(list);
    const size_t credits = text.find("credits.bmp");
    ASSERT_NE(credits, std::string::npos);
    text[credits - 17] = text[credits - 17] == '0' ? '1' : '0';
    WriteAll(list, text);
    ASSERT_TRUE(Start()(Title(), 1.5, p));
    ASSERT_TRUE(Start()(Title(), 2.25, p));
    EXPECT_EQ(counts.Draws, 3);
    EXPECT_EQ(counts.CacheReads, 0);
    // The older tree's pictures at 2.25 are gone; the 1.5 ones of this tree stay.
    EXPECT_EQ(CacheFiles().size(), 2u);
}

TEST_F(Cache, ADamagedOrCutCacheFileIsDrawnAgainAndRewritten) {
    tk::ScaledPicture good;
    ASSERT_TRUE(Start()(Title(), 2.25, good));
    const fs::path file = CacheFiles().at(0);
    const std::string bytes = ReadAll(file);
    struct Damage {
        const char* what;
        std::string bytes;
    };
    std::string flipped = bytes, header = bytes;
    flipped[bytes.size() / 2] = char(flipped[bytes.size() / 2] ^ 0x40);
    header[8] = char(header[8] + 1); // another width
    const Damage damages[] = {{"a byte changed", flipped},
                              {"cut in half", bytes.substr(0, bytes.size() / 2)},
                              {"cut in the header", bytes.substr(0, 10)},
                              {"empty", ""},
                              {"another size in the header", header}};
    for (const Damage& d : damages) {
        SCOPED_TRACE(d.what);
        WriteAll(file, d.bytes);
        const int draws = counts.Draws;
        tk::ScaledPicture p;
        ASSERT_TRUE(Start()(Title(), 2.25, p));
        EXPECT_EQ(counts.Draws, draws + 1);
        EXPECT_TRUE(p.Pixels == good.Pixels);
        EXPECT_EQ(ReadAll(file), bytes);
    }
}

TEST_F(Cache, AnUnwritableCacheStillGivesThePicture) {
    // A file where the cache folder should be: not even root can write there.
    WriteAll(cache.path / "plik", "x");
    const auto provider = Start((cache.path / "plik" / "orvalda").string());
    tk::ScaledPicture p;
    testing::internal::CaptureStderr();
    ASSERT_TRUE(provider(Title(), 2.25, p));
    ASSERT_TRUE(provider(Title(), 2.25, p));
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(p.Width, 1440);
    EXPECT_EQ(counts.Draws, 2);
    // One line, however many pictures are not kept.
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
}

TEST_F(Cache, AFileTheGeneratorDidNotDrawIsLeftToBeStretched) {
    // A school's own title picture: the credits' bytes under the title's name.
    WriteAll(tk::ResolvePath(Title()), ReadAll(tk::ResolvePath(Path(tree.path, Asset::Credits))));
    tk::ScaledPicture p;
    const auto provider = Start();
    EXPECT_FALSE(provider(Title(), 2.25, p));
    // Not in the list, not there, outside the tree.
    EXPECT_FALSE(provider(Path(tree.path, "BMP\\vlastny.bmp"), 2.25, p));
    EXPECT_FALSE(provider(Path(tree.path, Asset::HelpTest), 2.25, p));
    EXPECT_FALSE(provider(Path(kTree, Asset::Credits), 2.25, p));
    // Without the list nothing is drawn.
    fs::remove(tk::ResolvePath(Path(tree.path, Asset::Drawings)));
    EXPECT_FALSE(Start()(Path(tree.path, Asset::Credits), 2.25, p));
    EXPECT_EQ(counts.Draws, 0);
    EXPECT_TRUE(CacheFiles().empty());
}

TEST_F(Cache, APhotographComesFromItsLargerFile) {
    WriteAll(tree.path / "BMP" / "foto" / "hrad.jpg", "small");
    WriteAll(tree.path / "BMP" / "foto" / "velke" / "hrad.jpg", "large");
    WriteAll(tree.path / "BMP" / "foto" / "most.jpg", "small");
    const auto provider = Start();
    tk::ScaledPicture p;
    ASSERT_TRUE(provider(Path(tree.path, "bmp\\foto\\hrad.jpg"), 2.25, p));
    EXPECT_EQ(ReadAll(p.LargerFile), "large");
    EXPECT_TRUE(p.Pixels.empty());
    EXPECT_FALSE(provider(Path(tree.path, "bmp\\foto\\most.jpg"), 2.25, p));
}

} // namespace

// The font caches of pango and fontconfig go before the leak check.
class ReleaseDrawing : public testing::Environment {
    void TearDown() override { ReleaseDrawingCaches(); }
};
const auto* const kRelease = testing::AddGlobalTestEnvironment(new ReleaseDrawing);
