// Walks the generated asset tree against the table of files the program
// loads, and checks the pictures against the places the screens give them:
// sizes, seams with the backgrounds, readable rows under the labels, the
// transparent key of the hint bubble, cursors and sounds.
#include "AssetFiles.h"
#include "DataFiles.h"
#include "GameKinds.h"
#include "ItemDraw.h"
#include "Layouts.h"
#include "Manifest.h"
#include "Selection.h"

#include <gtest/gtest.h>

#include <csetjmp>
#include <cstdio>
#include <jpeglib.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Works byte by byte. The parameter is an unsigned char because tolower is undefined for negative
// values, which a plain char can hold for bytes above 127.
std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// The environment variable lets the same test binary check another tree; without it the tree of
// the build is used.
fs::path AssetDir() {
    if (const char* dir = std::getenv("ORVALDA_ASSET_DIR")) return dir;
    return ORVALDA_BUILD_ASSETS;
}

// Resolves a program path ("BMP\help\test.bmp") the way the program does:
// "\" separates, letter case is ignored. Fails when a step matches no entry
// or more than one.
std::optional<fs::path> Resolve(const std::string& assetPath, std::string* why = nullptr) {
    // Walks down one path part at a time, starting from the asset folder. For "BMP\help\test.bmp"
    // that makes three steps, each listing a folder and keeping the entries equal to the part in
    // lower case.
    fs::path at = AssetDir();
    std::stringstream parts(assetPath);
    std::string part;
    while (std::getline(parts, part, '\\')) {
        std::vector<fs::path> hits;
        if (fs::is_directory(at))
            for (const auto& entry : fs::directory_iterator(at))
                if (Lower(entry.path().filename().string()) == Lower(part)) hits.push_back(entry);
        // Exactly one hit is needed. Entries "Help" and "help" side by side make two and fail as
        // ambiguous; a step into something that is not a folder leaves none and fails as missing.
        if (hits.size() != 1) {
            if (why) *why = hits.empty() ? "missing" : "ambiguous in letter case";
            return std::nullopt;
        }
        at = hits.front();
    }
    return at;
}

// Opens at the end so that tellg gives the size, then goes back to read. The path must lead to a
// file that opens; the callers here pass what Resolve has found.
std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    std::string bytes(static_cast<size_t>(in.tellg()), '\0');
    in.seekg(0);
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return bytes;
}

// Little-endian: bytes 34 12 (hex) give 0x1234. The casts to uint8_t keep bytes above 127 from
// being sign-extended. There is no bounds check, so callers compare the size first.
uint32_t U16(const std::string& b, size_t at) {
    return uint8_t(b[at]) | uint32_t(uint8_t(b[at + 1])) << 8;
}
uint32_t U32(const std::string& b, size_t at) {
    return U16(b, at) | U16(b, at + 2) << 16;
}

struct Rgb8 {
    int r, g, b;
    bool operator==(const Rgb8&) const = default;
};

// The weights add up to 1, so black gives 0 and white 1. It works on the stored values as they
// are, without undoing gamma: a grey of 128 gives about 0.50.
double Luminance(Rgb8 c) {
    return (0.2126 * c.r + 0.7152 * c.g + 0.0722 * c.b) / 255.0;
}

// The tolerance holds for each channel by itself, not for their sum, so with 6 all three may be
// off by 6 at once.
bool Near(Rgb8 a, Rgb8 b, int tolerance) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}

// A 24-bit uncompressed bottom-up BMP as SDL_LoadBMP reads it.
struct Bmp {
    // A width of 0 marks a bitmap that did not load; several tests look at it to skip a picture
    // already reported.
    int Width = 0, Height = 0;
    std::string Bytes;
    uint32_t DataOffset = 0;

    // Rows are stored from the bottom up, padded to four bytes, with blue first. A width of 5
    // takes 15 bytes, and (15 + 3) & ~3 makes the stride 16. Coordinates are not checked; x and y
    // must lie inside the picture.
    Rgb8 At(int x, int y) const {
        const size_t stride = (static_cast<size_t>(Width) * 3 + 3) & ~size_t(3);
        const size_t at = DataOffset + (Height - 1 - y) * stride + x * 3;
        return {uint8_t(Bytes[at + 2]), uint8_t(Bytes[at + 1]), uint8_t(Bytes[at])};
    }
};

// Loads a bitmap of the table, or explains why it is no good.
std::optional<Bmp> LoadBmp(const std::string& assetPath, std::string* why) {
    const auto path = Resolve(assetPath, why);
    if (!path) return std::nullopt;
    Bmp bmp;
    bmp.Bytes = ReadAll(*path);
    const std::string& b = bmp.Bytes;
    // The file header of 14 bytes and the info header of 40 make 54. The size is tested first
    // because the reads below index into both headers.
    if (b.size() < 54 || b[0] != 'B' || b[1] != 'M') {
        *why = "not a BMP";
        return std::nullopt;
    }
    bmp.DataOffset = U32(b, 10);
    // Width and height are signed in the format. A negative height marks a top-down bitmap, and
    // the cast lets the test for Height <= 0 turn it away.
    bmp.Width = static_cast<int32_t>(U32(b, 18));
    bmp.Height = static_cast<int32_t>(U32(b, 22));
    if (U32(b, 14) < 40 || U16(b, 28) != 24 || U32(b, 30) != 0 || bmp.Width <= 0 ||
        bmp.Height <= 0) {
        *why = "not a 24-bit uncompressed bottom-up BMP";
        return std::nullopt;
    }
    const size_t stride = (static_cast<size_t>(bmp.Width) * 3 + 3) & ~size_t(3);
    // Once this holds, each row that At can ask for lies inside Bytes, the padding of the last row
    // included.
    if (b.size() < bmp.DataOffset + stride * bmp.Height) {
        *why = "pixel data cut short";
        return std::nullopt;
    }
    return bmp;
}

// Reports a failure without ending the test and hands back an empty bitmap, so callers can go on
// with their other pictures. A fatal ASSERT could not stand here, since it needs a function
// returning void.
Bmp MustLoad(const std::string& assetPath) {
    std::string why;
    auto bmp = LoadBmp(assetPath, &why);
    if (!bmp) ADD_FAILURE() << assetPath << ": " << why;
    return bmp.value_or(Bmp{});
}

// Eras and topics count from 1, so EraTopicCount is indexed with the era itself.
std::vector<std::string> SetupBackgrounds() {
    std::vector<std::string> all;
    for (int era = 1; era <= kEraCount; ++era)
        for (int topic = 1; topic <= EraTopicCount[era]; ++topic)
            all.push_back(SetupBackground(era, topic));
    return all;
}

// One picture for each of the four game kinds under each topic.
std::vector<std::string> TitlePictures() {
    std::vector<std::string> all;
    for (int era = 1; era <= kEraCount; ++era)
        for (int topic = 1; topic <= EraTopicCount[era]; ++topic)
            for (int kind = 1; kind <= 4; ++kind)
                all.push_back(TitlePicture(era, topic, kind));
    return all;
}

// Resolve also fails when two entries differ only in letter case, so this catches doubled files as
// well as missing ones.
TEST(AssetTree, EveryFileTheProgramLoadsIsThereOnce) {
    for (const AssetFile& f : AssetFiles()) {
        std::string why;
        EXPECT_TRUE(Resolve(f.Path, &why)) << f.Path << ": " << why;
    }
}

TEST(AssetTree, HoldsNoFileTheProgramDoesNotLoad) {
    // A misnamed picture shows up here as a stray file. Photographs are
    // named by the question bank, not by the table.
    ASSERT_TRUE(fs::is_directory(AssetDir())) << AssetDir();
    for (auto it = fs::recursive_directory_iterator(AssetDir());
         it != fs::recursive_directory_iterator(); ++it) {
        if (it->is_directory() && Lower(it->path().filename().string()) == "foto") {
            // Keeps the iterator out of the photo folder; without it continue would skip the
            // folder's own entry but still walk its files.
            it.disable_recursion_pending();
            continue;
        }
        if (!it->is_regular_file()) continue;
        // Joins the parts with backslashes, because that is how the paths of the table are written
        // and FindAssetFile is asked for one of those.
        std::string rel;
        for (const auto& part : fs::relative(it->path(), AssetDir()))
            rel += (rel.empty() ? "" : "\\") + part.string();
        if (rel == "Kresta.dll") continue; // the print library, built from print/, not drawn
        EXPECT_NE(FindAssetFile(rel), nullptr) << "not loaded by the program: " << rel;
    }
}

TEST(AssetTree, BitmapsAreReadableAndHaveTheirSizes) {
    std::map<std::string, int> frames;
    for (const AssetFile& f : AssetFiles()) {
        if (f.Type != AssetType::Bitmap) continue;
        std::string why;
        const auto bmp = LoadBmp(f.Path, &why);
        // Goes on to the next file, so one run names all the bitmaps that are no good.
        if (!bmp) {
            ADD_FAILURE() << f.Path << ": " << why;
            continue;
        }
        // A height or width of 0 in the table means that the size is not prescribed, and its check
        // is left out.
        if (f.Height) {
            EXPECT_EQ(bmp->Height, f.Height) << f.Path;
        }
        if (!f.Width) continue;
        // For a strip the table gives the width of one frame. With frames 20 wide, a bitmap of 200
        // counts as 10 frames, while 205 fails the remainder test.
        if (f.Strip) {
            EXPECT_EQ(bmp->Width % f.Width, 0) << f.Path << " is not a whole number of frames";
            EXPECT_GE(bmp->Width / f.Width, f.MinFrames) << f.Path;
            frames[f.Path] = bmp->Width / f.Width;
        } else {
            EXPECT_EQ(bmp->Width, f.Width) << f.Path;
        }
    }
    // The setup screen shows position 23 of the continue list for a
    // withdrawn button, and plays positions 0..22 of both lists.
    EXPECT_GE(frames[Asset::Pokracuj] + frames[Asset::Pokr1], 24);
    // A strip that did not load has no entry, and operator[] then gives 0, so this check fails for
    // it too. One frame fewer is enough here because only the continue button has a picture for
    // being withdrawn.
    EXPECT_GE(frames[Asset::Tiskni] + frames[Asset::Tisk1], 23);
}

// The photographs of the picture tasks: every file in bmp\foto\ a whole
// baseline JPEG of the photo frame's size, named by a picture task, and every
// picture task's photograph there.
struct JpegInfo {
    // Damaged means that decoding reached the end but the library warned about the data on the
    // way. A file it had to give up on yields no JpegInfo at all.
    int Width = 0, Height = 0;
    bool Progressive = false;
    bool Damaged = false;
};

// mgr must stay the first member: libjpeg passes back a pointer to it, and the handlers cast that
// pointer to the whole struct to reach jump and damaged.
struct JpegErrors {
    jpeg_error_mgr mgr;
    jmp_buf jump;
    bool damaged = false;
};

// Decodes a JPEG whole; with pixels, keeps its decoded rows there.
std::optional<JpegInfo> DecodeJpeg(const fs::path& path, std::string* pixels = nullptr) {
    FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return std::nullopt;
    jpeg_decompress_struct cinfo{};
    JpegErrors err{};
    // jpeg_std_error fills in all the default handlers, so the two replacements must be set after
    // it or they would be overwritten.
    cinfo.err = jpeg_std_error(&err.mgr);
    // The library expects error_exit never to return, and the default one ends the process. The
    // jump goes back to the setjmp below, so that one bad file fails its check and the tests go
    // on.
    err.mgr.error_exit = [](j_common_ptr c) {
        longjmp(reinterpret_cast<JpegErrors*>(c->err)->jump, 1);
    };
    // Negative levels are warnings about corrupt data, the others are trace messages. Decoding
    // continues after a warning.
    err.mgr.emit_message = [](j_common_ptr c, int level) {
        if (level < 0) reinterpret_cast<JpegErrors*>(c->err)->damaged = true;
    };
    // info and row are declared before setjmp, so that a jump from inside the decoding does not
    // skip the destructor of an object made after it.
    JpegInfo info;
    std::vector<unsigned char> row;
    // Reached a second time, with a nonzero value, when the library meets a fatal error. pixels
    // may by then hold the rows decoded before it, so callers must go by the return value.
    if (setjmp(err.jump)) {
        jpeg_destroy_decompress(&cinfo);
        std::fclose(file);
        return std::nullopt;
    }
    jpeg_create_decompress(&cinfo);
    jpeg_stdio_src(&cinfo, file);
    jpeg_read_header(&cinfo, TRUE);
    info.Progressive = cinfo.progressive_mode;
    jpeg_start_decompress(&cinfo);
    // The output sizes are settled only by jpeg_start_decompress, so they are read after it.
    info.Width = int(cinfo.output_width);
    info.Height = int(cinfo.output_height);
    // Room for one decoded row, for example 3 bytes a pixel for a colour picture.
    row.resize(size_t(cinfo.output_width) * cinfo.output_components);
    // jpeg_read_scanlines moves output_scanline on by itself, which is what ends this loop.
    while (cinfo.output_scanline < cinfo.output_height) {
        JSAMPROW rows[1] = {row.data()};
        jpeg_read_scanlines(&cinfo, rows, 1);
        if (pixels) pixels->append(row.begin(), row.end());
    }
    jpeg_finish_decompress(&cinfo);
    jpeg_destroy_decompress(&cinfo);
    std::fclose(file);
    // Read last, because jpeg_finish_decompress still reads up to the end marker and can warn
    // about what it finds there.
    info.Damaged = err.damaged;
    return info;
}

// The folder of the large photographs inside the photo folder, drawn from on
// screens larger than the frame.
constexpr const char* kLargePhotoFolder = Asset::FotoLargeFolder;

// Only the entry's name is lowered, so the constant it is compared with has to be in lower case.
bool IsLargePhotoFolder(const fs::directory_entry& entry) {
    return entry.is_directory() && Lower(entry.path().filename().string()) == kLargePhotoFolder;
}

// The photograph names of every picture task in the built obr.dat.
std::set<std::string> PhotosOfPictureTasks() {
    std::set<std::string> names;
    // EXPECT and an early return are used because a fatal ASSERT cannot stand in a function with a
    // return value. The callers notice the empty set.
    auto lines = ReadDataFile(ORVALDA_BUILD_DATA "/obr.dat");
    EXPECT_TRUE(lines) << "obr.dat";
    if (!lines) return names;
    for (int era = 1; era <= kEraCount; ++era)
        for (int topic = 1; topic <= EraTopicCount[era]; ++topic)
            if (auto section = FindSection(*lines, era, topic))
                for (size_t b = 0; b + 4 < section->size(); b += 5)
                    names.insert((*section)[b + 4]);
    return names;
}

TEST(AssetTree, PhotographsAreWholeBaselineJpegsOfThePhotoFrame) {
    std::string folder = Asset::FotoDir;
    // FotoDir ends in a separator so that file names can be put straight after it; the folder's
    // own path is had by dropping that.
    folder.pop_back();
    const auto dir = Resolve(folder);
    ASSERT_TRUE(dir && fs::is_directory(*dir)) << folder;
    int count = 0;
    for (const auto& entry : fs::directory_iterator(*dir)) {
        const std::string name = entry.path().filename().string();
        // The large photographs have a test of their own below. Any other folder in here fails the
        // check for a regular file.
        if (IsLargePhotoFolder(entry)) continue;
        EXPECT_TRUE(entry.is_regular_file()) << name;
        EXPECT_EQ(Lower(entry.path().extension().string()), ".jpg") << name;
        const auto jpeg = DecodeJpeg(entry.path());
        if (!jpeg) {
            ADD_FAILURE() << name << " is not a readable JPEG";
            continue;
        }
        ++count;
        EXPECT_FALSE(jpeg->Damaged) << name;
        EXPECT_FALSE(jpeg->Progressive) << name << " is not baseline";
        EXPECT_EQ(jpeg->Width, kPhotoWidth) << name;
        EXPECT_EQ(jpeg->Height, kPhotoHeight) << name;
    }
    // Without this an empty folder would pass, since the loop would have nothing to check.
    EXPECT_GT(count, 0);
}

// One file per picture: two photographs that decode to the same pixels are
// the same artwork under two names, and a task should name the one file.
TEST(AssetTree, NoTwoPhotographsDecodeToTheSamePixels) {
    std::string folder = Asset::FotoDir;
    folder.pop_back();
    const auto dir = Resolve(folder);
    ASSERT_TRUE(dir && fs::is_directory(*dir)) << folder;
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(*dir))
        if (entry.is_regular_file()) files.push_back(entry.path());
    // The order in which a folder is listed is not specified; sorting makes the failure messages
    // come out the same on each run.
    std::sort(files.begin(), files.end());
    // Pixels are compared whole only where their hashes meet, so that the
    // whole tree never has to be held in memory at once.
    std::map<size_t, std::vector<fs::path>> byHash;
    for (const auto& path : files) {
        std::string pixels;
        if (!DecodeJpeg(path, &pixels) || pixels.empty()) continue; // reported above
        // Only the path is kept and the pixels are dropped at the end of each round, at the price
        // of decoding again where hashes meet.
        byHash[std::hash<std::string>{}(pixels)].push_back(path);
    }
    for (const auto& [hash, paths] : byHash) {
        // Equal hashes do not prove equal pixels, so the files of one group are decoded again and
        // compared in pairs. Starting j after i takes each pair once and never sets a file against
        // itself.
        for (size_t i = 0; i < paths.size(); ++i) {
            std::string first;
            DecodeJpeg(paths[i], &first);
            for (size_t j = i + 1; j < paths.size(); ++j) {
                std::string second;
                DecodeJpeg(paths[j], &second);
                EXPECT_NE(first, second) << paths[i].filename() << " and " << paths[j].filename()
                                         << " are the same picture";
            }
        }
    }
}

// Every photograph has its large twin of the same name: the same picture
// with the frame's aspect, at least the frame's size and at most twice it,
// and averaged down to the frame it gives back the photograph within what
// JPEG leaves. Nothing in the large folder lacks its photograph.
TEST(AssetTree, EveryPhotographHasItsLargeTwinOfTheSamePicture) {
    std::string folder = Asset::FotoDir;
    folder.pop_back();
    const auto dir = Resolve(folder);
    const auto large = Resolve(folder + "\\" + kLargePhotoFolder);
    ASSERT_TRUE(dir && large && fs::is_directory(*large)) << folder << "\\" << kLargePhotoFolder;
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(*dir)) {
        if (!entry.is_regular_file()) continue;
        const std::string name = entry.path().filename().string();
        // Gathered in lower case for the check in the other direction at the end, where each file
        // of the large folder must find its name here.
        names.insert(Lower(name));
        std::string small, big;
        const auto photo = DecodeJpeg(entry.path(), &small);
        const auto twin = Resolve(folder + "\\" + kLargePhotoFolder + "\\" + name);
        if (!photo || !twin) {
            ADD_FAILURE() << name << " has no large twin";
            continue;
        }
        const auto info = DecodeJpeg(*twin, &big);
        if (!info) {
            ADD_FAILURE() << *twin << " is not a readable JPEG";
            continue;
        }
        EXPECT_FALSE(info->Damaged || info->Progressive) << *twin;
        const int w = info->Width, h = info->Height;
        // The height has no upper bound of its own; the aspect check that follows ties it to the
        // width.
        EXPECT_TRUE(w >= kPhotoWidth && w <= 2 * kPhotoWidth && h >= kPhotoHeight)
            << *twin << " is " << w << " x " << h;
        // Whole-number form of the rule that the height is within half a pixel of exact. For a
        // frame of, say, 400 x 300, a width of 601 calls for 450.75: 451 passes with 2 * 100 <=
        // 400, and 450 fails with 2 * 300.
        EXPECT_LE(2 * std::abs(w * kPhotoHeight - h * kPhotoWidth), kPhotoWidth)
            << *twin << " is " << w << " x " << h << ", not of the frame's aspect";
        // The cell arithmetic below relies on these sizes. A width or height under the frame's
        // could give an empty cell to divide by, and mean expects three bytes for each pixel of
        // the large picture.
        if (photo->Width != kPhotoWidth || photo->Height != kPhotoHeight || w < kPhotoWidth ||
            h < kPhotoHeight || big.size() != size_t(w) * h * 3)
            continue; // reported above
        // Cells of 4 x 4 frame pixels against the large pixels whose centres
        // fall inside them: coarse enough that how the large one was sampled
        // does not count (the photographs keep under 1.7 levels), fine enough
        // that a crop shifted by two pixels (4.8), a mirrored drawing (9) or
        // another picture (58) does.
        constexpr int kCell = 4;
        // Averages one channel over a rectangle whose x1 and y1 are exclusive. The rectangle must
        // not be empty, since its area is the divisor.
        auto mean = [](const std::string& px, int width, int x0, int x1, int y0, int y1, int c) {
            double sum = 0;
            for (int y = y0; y < y1; ++y)
                for (int x = x0; x < x1; ++x)
                    sum += uint8_t(px[(size_t(y) * width + x) * 3 + c]);
            return sum / ((x1 - x0) * (y1 - y0));
        };
        double total = 0;
        int cells = 0;
        // Only whole cells are compared; if the frame's size is not a multiple of 4, the strip
        // left over at the right or bottom is passed over.
        for (int y = 0; y + kCell <= kPhotoHeight; y += kCell)
            for (int x = 0; x + kCell <= kPhotoWidth; x += kCell, ++cells) {
                // Scales the cell's edges and rounds to the nearest pixel. With a frame width of,
                // say, 400 and w = 600, the cell from 4 to 8 gives x0 = 2600 / 400 = 6 and x1 =
                // 5000 / 400 = 12, so pixels 6 to 11. Neighbouring cells share the rounded edge,
                // so no pixel is counted twice or lost between them.
                const int x0 = (x * w + kPhotoWidth / 2) / kPhotoWidth;
                const int x1 = ((x + kCell) * w + kPhotoWidth / 2) / kPhotoWidth;
                const int y0 = (y * h + kPhotoHeight / 2) / kPhotoHeight;
                const int y1 = ((y + kCell) * h + kPhotoHeight / 2) / kPhotoHeight;
                for (int c = 0; c < 3; ++c)
                    total += std::abs(mean(big, w, x0, x1, y0, y1, c) -
                                      mean(small, kPhotoWidth, x, x + kCell, y, y + kCell, c));
            }
        // The mean difference per cell and channel. The limit of 3 lies between the 1.7 that good
        // twins stay under and the 4.8 of a crop shifted by two pixels.
        EXPECT_LT(total / (cells * 3), 3.0) << *twin << " averaged down is not " << name;
    }
    EXPECT_FALSE(names.empty());
    for (const auto& entry : fs::directory_iterator(*large))
        EXPECT_TRUE(names.count(Lower(entry.path().filename().string())))
            << entry.path() << " is the twin of no photograph";
}

TEST(AssetTree, EveryPictureTaskHasItsPhotographAndNoPhotographIsUnused) {
    // The comparison goes both ways: first from the tasks to the files, then from the files back
    // to the tasks.
    const auto named = PhotosOfPictureTasks();
    EXPECT_FALSE(named.empty());
    for (const std::string& name : named) {
        std::string why;
        const auto path = Resolve(Asset::FotoDir + name, &why);
        EXPECT_TRUE(path && fs::is_regular_file(*path)) << name << ": " << why;
    }
    // The tasks may spell a name in another letter case than the file, just as Resolve allows, so
    // both sides are lowered before comparing.
    std::set<std::string> namedLower;
    for (const std::string& name : named)
        namedLower.insert(Lower(name));
    std::string folder = Asset::FotoDir;
    folder.pop_back();
    const auto dir = Resolve(folder);
    ASSERT_TRUE(dir) << folder;
    for (const auto& entry : fs::directory_iterator(*dir)) {
        if (IsLargePhotoFolder(entry)) continue;
        EXPECT_TRUE(namedLower.count(Lower(entry.path().filename().string())))
            << "no picture task shows " << entry.path().filename();
    }
}

TEST(AssetTree, TopicButtonsFitBetweenTheirNeighbours) {
    // Tops of the topic buttons on the menu, per era; a button sizes itself
    // to its picture and must not reach the next one.
    const std::map<int, std::vector<int>> tops = {
        {1, {133, 280}},           {2, {133, 234, 326}},
        {3, {133, 212, 280, 348}}, {4, {133, 212, 280, 348}},
        {5, {133, 212, 280, 348}}, {6, {133, 182, 221, 260, 299, 338, 377}},
    };
    for (const auto& [era, eraTops] : tops) {
        // Stops the test when a topic was added or removed without a change to the list of tops
        // above; the loop would otherwise check against the wrong neighbours.
        ASSERT_EQ(eraTops.size(), EraTopicCount[era]);
        for (size_t k = 0; k < eraTops.size(); ++k) {
            const Bmp normal = MustLoad(TopicPicture(era, int(k) + 1, false));
            const Bmp hover = MustLoad(TopicPicture(era, int(k) + 1, true));
            // The button takes its size from its picture, so a different height would make it
            // change size under the pointer.
            EXPECT_EQ(normal.Height, hover.Height) << TopicPicture(era, int(k) + 1, true);
            // The last button of an era has no neighbour and is held to 462 instead. In era 1 the
            // first picture may be 280 - 133 = 147 high and the second 462 - 280 = 182.
            const int limit = k + 1 < eraTops.size() ? eraTops[k + 1] : 462;
            EXPECT_LE(eraTops[k] + normal.Height, limit)
                << TopicPicture(era, int(k) + 1, false) << " reaches the next button";
            EXPECT_GE(normal.Height, 30) << "too low for a line of text";
        }
    }
}

struct Rect {
    int x, y, w, h;
    // Edges that only touch do not overlap: a rectangle ending at y = 81 and one starting there
    // are clear of each other.
    bool Overlaps(const Rect& o) const {
        return x < o.x + o.w && o.x < x + w && y < o.y + o.h && o.y < y + h;
    }
};

TEST(AssetTree, KindSamplesStayClearOfTheSetupControls) {
    // The sample of kinds 1 and 4 stands at (240, 82), that of 2 and 3 at
    // (14, 153), each at its own size.
    const Rect controls[] = {
        {0, 0, 640, 81},      // header and back button
        {311, 248, 305, 145}, // kind tiles
        {107, 259, 146, 185}, // counts and their arrow
        {399, 419, 193, 20},  // name
        {24, 457, 96, 23},    // print
        {526, 457, 94, 23},   // continue
    };
    for (int kind = 1; kind <= 4; ++kind) {
        const Bmp sample = MustLoad(KindSample(kind));
        const bool wide = kind == 1 || kind == 4;
        // The limits follow from the controls above. A sample at (240, 82) that is wider than 71
        // reaches over the kind tiles and may be at most 248 - 82 = 166 high; one at (14, 153)
        // wider than 93 reaches over the counts and may be at most 259 - 153 = 106 high.
        const Rect place{wide ? 240 : 14, wide ? 82 : 153, sample.Width, sample.Height};
        EXPECT_LE(place.x + place.w, 640) << KindSample(kind);
        EXPECT_LE(place.y + place.h, 480) << KindSample(kind);
        for (const Rect& c : controls)
            EXPECT_FALSE(place.Overlaps(c))
                << KindSample(kind) << " covers the control at " << c.x << "," << c.y;
    }
}

// A picture shown over a background must join it without a seam: its
// corners have the colour of the background beneath them.
struct Placement {
    std::vector<std::string> pictures;
    std::vector<std::string> backgrounds;
    int x, y;
};

std::vector<std::string> Strings(std::initializer_list<const char*> list) {
    return {list.begin(), list.end()};
}

TEST(AssetTree, PicturesJoinTheBackgroundsTheyStandOn) {
    // The test screen must stay first, because the list for the continue button is made by copying
    // this one and erasing its first element.
    const auto gameScreens =
        Strings({Asset::BgTest, Asset::BgSpoj, Asset::BgSpoj5, Asset::BgRozh, Asset::BgObra,
                 "BMP\\sum_5.bmp", "BMP\\sum_10.bmp", "BMP\\sum_15.bmp", "BMP\\sum_20.bmp"});
    auto withTable = gameScreens;
    withTable.push_back(Asset::TableBackground);
    auto continueScreens = gameScreens;
    continueScreens.erase(continueScreens.begin()); // the test screen has no continue button
    continueScreens.push_back(Asset::BgObrb);
    for (const auto& setup : SetupBackgrounds())
        continueScreens.push_back(setup);

    using namespace Layout;
    // Only the corner of a box is used; the size comes from the picture itself. Rows may therefore
    // give just a left and a top, as those for samples and topics do.
    const auto at = [](const Box& b) { return std::pair{b.Left, b.Top}; };
    struct Row {
        std::vector<std::string> pictures, backgrounds;
        Box place;
    };
    const auto ok = Strings({Asset::CheckOk, Asset::CheckKo});
    const auto testMarks = Strings({Asset::TestOk, Asset::TestKo, Asset::TestSel});
    // Where a picture repeats down the rows, mostly the first and the last place are listed. To
    // cover a new picture or screen it is enough to add a row here.
    std::vector<Row> rows = {
        {Strings({Asset::Check0, Asset::Check1}), gameScreens, Frame::ibKont},
        {Strings({Asset::New0, Asset::New1}), gameScreens, Frame::ibNove},
        {Strings({Asset::Tab0, Asset::Tab1}), gameScreens, Frame::ibTab},
        {Strings({Asset::Back0, Asset::Back1}), withTable, Frame::ibZpet},
        {TitlePictures(), withTable, Frame::Titul},
        {Strings({Asset::MenuKonec, Asset::MenuKonecHover}),
         {Asset::MenuBackground},
         Frame::ibZpet},
        {Strings({Asset::SetupZpet, Asset::SetupZpetHover}), SetupBackgrounds(), Frame::ibZpet},
        {Strings({Asset::Pokracuj, Asset::Pokr1}), continueScreens, Frame::Pokr},
        {Strings({Asset::Tiskni, Asset::Tisk1}), SetupBackgrounds(), Setup::Tisk},
        {testMarks, {Asset::BgTest}, Layout::Test::Marker(1)},
        {testMarks, {Asset::BgTest}, Layout::Test::Marker(3)},
        {Strings({Asset::TestSel}), {Asset::BgObra}, Obrazky::Answer(1)},
        {Strings({Asset::TestSel}), {Asset::BgObra}, Obrazky::Answer(kMaxRows)},
        {testMarks, {Asset::BgObrb}, Foto::Flag(0)},
        {testMarks, {Asset::BgObrb}, Foto::Flag(2)},
        {ok, {Asset::BgSpoj, Asset::BgSpoj5}, Spoj::Marker(1)},
        {ok, {Asset::BgSpoj}, Spoj::Marker(kMaxRows)},
        {ok, {Asset::BgRozh}, Spravne::Marker(1)},
        {ok, {Asset::BgRozh}, Spravne::Marker(kMaxRows)},
        {ok, {Asset::BgObra}, Obrazky::Marker(1)},
        {ok, {Asset::BgObra}, Obrazky::Marker(kMaxRows)},
        {ok, {"BMP\\sum_10.bmp"}, Summary::OneColumnMarker(10)},
        {ok, {"BMP\\sum_20.bmp"}, Summary::TwoColumnMarker(19)},
        {ok, {"BMP\\sum_20.bmp"}, Summary::TwoColumnMarker(2)},
        {Strings({Asset::RozhYes, Asset::RozhNo}), {Asset::BgRozh}, Spravne::Answer(1)},
        {Strings({Asset::RozhYes, Asset::RozhNo}), {Asset::BgRozh}, Spravne::Answer(kMaxRows)},
        {{CountArrow(5), CountArrow(10), CountArrow(15), CountArrow(20)},
         SetupBackgrounds(),
         Setup::imgPriklady},
    };
    for (int count : {5, 10, 15, 20})
        rows.push_back({{CountButton(count, false), CountButton(count, true)},
                        SetupBackgrounds(),
                        Setup::Count(count)});
    for (const GameKindInfo& kind : GameKinds()) {
        rows.push_back({{kind.Tile.Normal, kind.Tile.Chosen},
                        SetupBackgrounds(),
                        {kind.Tile.Left, kind.Tile.Top, Setup::TileWidth, Setup::TileHeight}});
        rows.push_back(
            {{KindSample(kind.Number)}, SetupBackgrounds(), {kind.Sample.Left, kind.Sample.Top}});
    }
    for (int era = 1; era <= kEraCount; ++era) {
        rows.push_back({{EraPicture(era, false), EraPicture(era, true)},
                        {Asset::MenuBackground},
                        Menu::Era(era)});
        // All topic pictures are tried at one common place, TopicLeft and TopicTops[1][0], not at
        // the top of each one's own button.
        for (int topic = 1; topic <= EraTopicCount[era]; ++topic)
            rows.push_back({{TopicPicture(era, topic, false), TopicPicture(era, topic, true)},
                            {Asset::MenuBackground},
                            {Menu::TopicLeft, Menu::TopicTops[1][0]}});
    }
    std::vector<Placement> placements;
    for (const Row& r : rows) {
        auto [x, y] = at(r.place);
        placements.push_back({r.pictures, r.backgrounds, x, y});
    }

    // A std::map leaves its elements where they are when others are added, so the reference to a
    // picture stays valid while a background is loaded. A bitmap that failed is kept too, as an
    // empty one, and so is reported only once.
    std::map<std::string, Bmp> cache;
    auto get = [&cache](const std::string& path) -> const Bmp& {
        auto it = cache.find(path);
        if (it == cache.end()) it = cache.emplace(path, MustLoad(path)).first;
        return it->second;
    };
    for (const Placement& p : placements) {
        for (const std::string& picturePath : p.pictures) {
            const Bmp& pic = get(picturePath);
            if (!pic.Width) continue;
            // A strip is checked frame by frame at the same place.
            const AssetFile* entry = FindAssetFile(picturePath);
            // Falls back to the whole picture when the table prescribes no width, which makes it a
            // strip of one frame.
            const int frameW = entry && entry->Width ? entry->Width : pic.Width;
            for (const std::string& bgPath : p.backgrounds) {
                const Bmp& bg = get(bgPath);
                if (!bg.Width) continue;
                for (int f = 0; f < pic.Width / frameW; ++f) {
                    // Looks at the 2 x 2 pixels in each corner of the frame, 16 in all. Near
                    // allows a difference of 6 in each channel, so a slight gradient does not
                    // count as a seam. The place must lie inside the background, as At does not
                    // check.
                    for (int cy : {0, 1, pic.Height - 2, pic.Height - 1}) {
                        for (int cx : {0, 1, frameW - 2, frameW - 1}) {
                            const Rgb8 a = pic.At(f * frameW + cx, cy);
                            const Rgb8 b = bg.At(p.x + cx, p.y + cy);
                            EXPECT_TRUE(Near(a, b, 6))
                                << picturePath << " (frame " << f << ") on " << bgPath
                                << ": seam at " << p.x + cx << "," << p.y + cy;
                        }
                    }
                }
            }
        }
    }

    // The panel that covers rows 6..10 of a five-row set takes its colour
    // from the background left of it and shows bg_blue stretched.
    const Bmp& blue = get(Asset::BgBlue);
    // Here the colours must be equal, with no tolerance. The single pixel just left of the panel
    // stands for the background, and every seventh pixel of bg_blue in both directions is held
    // against it.
    for (const char* bgPath : {Asset::BgRozh, Asset::BgObra}) {
        const Rgb8 under = get(bgPath).At(Layout::Cover.Left - 1, Layout::Cover.Top);
        for (int y = 0; y < blue.Height; y += 7)
            for (int x = 0; x < blue.Width; x += 7)
                ASSERT_EQ(blue.At(x, y), under) << "bg_blue differs from " << bgPath;
    }
}

// Black labels need light rows under them, white labels dark ones.
struct Guide {
    std::string background;
    Rect label;
    bool blackText;
};

std::vector<Guide> LabelGuides() {
    using namespace Layout;
    std::vector<Guide> g;
    auto add = [&g](const std::string& bg, const Box& b, bool black) {
        g.push_back({bg, {b.Left, b.Top, b.Width, b.Height}, black});
    };
    add(Asset::BgTest, Layout::Test::lbOtazka, true);
    for (int k = 1; k <= 3; ++k)
        add(Asset::BgTest, Layout::Test::Answer(k), true);
    // Sets of 5 and 10 stand in one column and those of 15 and 20 in two, each with its own
    // function for the places.
    for (int count : {5, 10})
        for (int p = 1; p <= count; ++p)
            add(SummaryBackground(count), Summary::OneColumnLabel(p), true);
    for (int count : {15, 20})
        for (int p = 1; p <= count; ++p)
            add(SummaryBackground(count), Summary::TwoColumnLabel(p), true);
    // Rows count from 1. Only the labels on the two Spoj backgrounds are white, and the one for
    // five rows is checked just as far as its fifth.
    for (int i = 1; i <= kMaxRows; ++i) {
        add(Asset::BgSpoj, Spoj::Label(i), false);
        if (i <= 5) add(Asset::BgSpoj5, Spoj::Label(i), false);
        add(Asset::BgRozh, Spravne::Label(i), true);
        add(Asset::BgObra, Obrazky::Label(i), true);
        for (const Box& column :
             {Tabulka::Por, Tabulka::Jmeno, Tabulka::OK, Tabulka::KO, Tabulka::Znamka})
            add(Asset::TableBackground, Tabulka::At(column, i), true);
    }
    add(Asset::BgObrb, Foto::Otazka, true);
    for (int k = 0; k < 3; ++k)
        add(Asset::BgObrb, Foto::Moznost(k), true);
    return g;
}

TEST(AssetTree, LabelsStandOnRowsTheyCanBeReadOn) {
    std::map<std::string, Bmp> cache;
    for (const Guide& guide : LabelGuides()) {
        // Many labels share a background, so each one is read from disk once.
        auto it = cache.find(guide.background);
        if (it == cache.end())
            it = cache.emplace(guide.background, MustLoad(guide.background)).first;
        const Bmp& bg = it->second;
        if (!bg.Width) continue;
        int bad = 0;
        // Checks each pixel of the label's whole box, not only where letters fall, since the text
        // differs from game to game.
        for (int y = guide.label.y; y < guide.label.y + guide.label.h; ++y)
            for (int x = guide.label.x; x < guide.label.x + guide.label.w; ++x) {
                const double l = Luminance(bg.At(x, y));
                // Adds 1 for each pixel on the wrong side. Under black text a grey of 192 passes
                // with 0.753 and 191 fails with 0.749; under white text 89 passes with 0.349 and
                // 90 fails with 0.353. The greys between the two limits serve neither.
                bad += guide.blackText ? l < 0.75 : l > 0.35;
            }
        EXPECT_EQ(bad, 0) << guide.background << ": " << bad << " pixels under the label at "
                          << guide.label.x << "," << guide.label.y << " are too "
                          << (guide.blackText ? "dark" : "light");
    }
}

TEST(AssetTree, HintBubblePiecesShareOneTransparentColour) {
    const Bmp left = MustLoad(Asset::Hint1), middle = MustLoad(Asset::Hint2),
              right = MustLoad(Asset::Hint3);
    // Fatal, because the key is read from fixed pixels below and an empty bitmap has none.
    ASSERT_TRUE(left.Width && middle.Width && right.Width);
    // The window keys out the lower-left pixel of the left end and pixel
    // (1, 1) of the other two.
    const Rgb8 key = left.At(0, left.Height - 1);
    EXPECT_EQ(middle.At(1, 1), key);
    EXPECT_EQ(right.At(1, 1), key);
    for (const Bmp* piece : {&left, &middle, &right}) {
        for (int y = 0; y < piece->Height; ++y)
            for (int x = 0; x < piece->Width; ++x) {
                const Rgb8 c = piece->At(x, y);
                // The sum of the three channel differences. If the key were (255, 0, 255), a pixel
                // of (255, 80, 255) would be 80 away: not equal, so not keyed out, yet close
                // enough to show as a coloured edge. Other colours must be more than 200 away.
                const int distance =
                    std::abs(c.r - key.r) + std::abs(c.g - key.g) + std::abs(c.b - key.b);
                EXPECT_TRUE(c == key || distance > 200) << "a blend of the key colour at " << x
                                                        << "," << y << " would show as a fringe";
            }
    }
    // The label's line (y 11..26) lies on the bubble, not on the key.
    for (int y = 11; y <= 26; ++y)
        for (int x = 0; x < middle.Width; ++x)
            EXPECT_NE(middle.At(x, y), key) << x << "," << y;
}

// The alpha in Argb and the mask are kept apart so that the test can check that they agree.
struct Cursor {
    int HotX = -1, HotY = -1;
    std::vector<uint32_t> Argb;    // 32 × 32, top-down
    std::vector<bool> Transparent; // from the AND mask
};

std::optional<Cursor> LoadCursor(const std::string& assetPath, std::string* why) {
    const auto path = Resolve(assetPath, why);
    if (!path) return std::nullopt;
    const std::string b = ReadAll(*path);
    // A header of 6 bytes and one entry of 16 make 22. Type 2 stands for cursors, where icons have
    // 1. Only the first entry is read.
    if (b.size() < 22 || U16(b, 0) != 0 || U16(b, 2) != 2 || U16(b, 4) < 1) {
        *why = "no cursor directory";
        return std::nullopt;
    }
    const uint32_t offset = U32(b, 18);
    // The height in the image header is 64 because it counts the 32 rows of the picture and the 32
    // of the mask together. The pixels take 4096 bytes and the mask 128, four for each row.
    if (uint8_t(b[6]) != 32 || uint8_t(b[7]) != 32 || b.size() < offset + 40 ||
        U32(b, offset) != 40 || U32(b, offset + 4) != 32 || U32(b, offset + 8) != 64 ||
        U16(b, offset + 14) != 32 || b.size() < offset + 40 + 32 * 32 * 4 + 32 * 4) {
        *why = "not a 32 × 32 cursor with a 32-bit image and a mask";
        return std::nullopt;
    }
    Cursor c;
    // In a cursor the directory entry holds the hotspot in these two fields, and the image header
    // does not repeat it.
    c.HotX = int(U16(b, 10));
    c.HotY = int(U16(b, 12));
    c.Argb.resize(32 * 32);
    c.Transparent.resize(32 * 32);
    const size_t pixels = offset + 40, mask = pixels + 32 * 32 * 4;
    for (int row = 0; row < 32; ++row) {
        // Both the pixels and the mask are stored from the bottom up, so the first stored row
        // becomes y = 31.
        const int y = 31 - row;
        for (int x = 0; x < 32; ++x) {
            // Stored as blue, green, red, alpha; read as a little-endian number that puts alpha in
            // the top byte, which the test takes with a shift by 24.
            c.Argb[y * 32 + x] = U32(b, pixels + (row * 32 + x) * 4);
            // The leftmost pixel is the highest bit of its byte: x = 10 is in byte 1, shifted down
            // by 7 - 2 = 5.
            c.Transparent[y * 32 + x] = (uint8_t(b[mask + row * 4 + x / 8]) >> (7 - x % 8)) & 1;
        }
    }
    return c;
}

TEST(AssetTree, TheListOfDrawingsNamesEveryPictureAndCursorByItsBytes) {
    // The program draws a picture anew at another scale only when its line
    // still matches the file, so every line must match the file as written.
    const auto list = Resolve(Asset::Drawings);
    ASSERT_TRUE(list);
    const std::map<std::string, std::string> drawn = ParseManifest(ReadAll(*list));
    size_t pictures = 0;
    for (const AssetFile& f : AssetFiles()) {
        if (f.Type != AssetType::Bitmap && f.Type != AssetType::Cursor) continue;
        // Counted for the comparison at the end, which finds lines left in the list for drawings
        // that are no longer in the table.
        ++pictures;
        const auto it = drawn.find(ManifestKey(f.Path));
        ASSERT_NE(it, drawn.end()) << f.Path;
        const auto file = Resolve(f.Path);
        ASSERT_TRUE(file) << f.Path;
        EXPECT_EQ(it->second, ContentHash(ReadAll(*file))) << f.Path;
    }
    EXPECT_EQ(drawn.size(), pictures);
}

TEST(AssetTree, CursorsPointWithTheirHotspots) {
    for (const char* path : {Asset::CursorArrow, Asset::CursorHand, Asset::CursorHelp}) {
        std::string why;
        const auto cursor = LoadCursor(path, &why);
        ASSERT_TRUE(cursor) << path << ": " << why;
        // 32 lies just outside the grid, so a cursor with nothing drawn fails the checks below
        // instead of seeming to start at 0.
        int top = 32, left = 32;
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x) {
                const bool transparent = cursor->Transparent[y * 32 + x];
                // The mask and the alpha agree, whichever a reader uses.
                EXPECT_EQ(transparent, (cursor->Argb[y * 32 + x] >> 24) == 0)
                    << path << " at " << x << "," << y;
                if (!transparent) {
                    top = std::min(top, y);
                    // Only rows down to one below the hotspot count for the left edge, so a part
                    // of the drawing that reaches further left lower down does not move the tip.
                    // The rows run from the top, and top takes the first drawn one.
                    if (y <= cursor->HotY + 1) left = std::min(left, x);
                }
            }
        // The hotspot is where the drawing points: on its top edge, and for
        // the arrows on its upper left tip.
        ASSERT_LT(cursor->HotX, 32);
        // With HotX and HotY under 32, the hotspot is a pixel of the grid.
        ASSERT_LT(cursor->HotY, 32);
        EXPECT_LE(std::abs(cursor->HotY - top), 1) << path;
        bool drawnNearHotspot = false;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                const int x = cursor->HotX + dx, y = cursor->HotY + dy;
                // The bounds matter for a hotspot on the edge: at (0, 0) only four of the nine
                // neighbours exist. One drawn pixel among them is enough, so the tip may be a
                // pixel away.
                if (x >= 0 && y >= 0 && x < 32 && y < 32 && !cursor->Transparent[y * 32 + x])
                    drawnNearHotspot = true;
            }
        EXPECT_TRUE(drawnNearHotspot) << path;
        // The hand is left out, since its hotspot need not be at the left edge of the drawing.
        // Making a string compares the text and not the pointers.
        if (std::string(path) != Asset::CursorHand) {
            EXPECT_LE(std::abs(cursor->HotX - left), 1) << path;
        }
    }
}

TEST(AssetTree, SoundsAreShortGentleAndUnclipped) {
    // The shortest and longest length allowed for one sound, in milliseconds.
    struct Expect {
        const char* path;
        double minMs, maxMs;
    };
    for (const Expect& e :
         {Expect{Asset::ClickSound, 25, 70}, Expect{Asset::EnterSound, 40, 100}}) {
        std::string why;
        const auto path = Resolve(e.path, &why);
        ASSERT_TRUE(path) << e.path << ": " << why;
        const std::string b = ReadAll(*path);
        // The offsets below are fixed: 12 bytes of RIFF header, 24 of format chunk and 8 of data
        // header make 44. A file with another chunk before the data therefore fails at the test
        // for "data".
        ASSERT_GE(b.size(), 44u);
        ASSERT_EQ(b.substr(0, 4), "RIFF");
        ASSERT_EQ(b.substr(8, 8), "WAVEfmt ");
        EXPECT_EQ(U16(b, 20), 1u) << "PCM";
        EXPECT_EQ(U16(b, 22), 1u) << "mono";
        const uint32_t rate = U32(b, 24);
        EXPECT_TRUE(rate == 22050 || rate == 44100) << rate;
        EXPECT_EQ(U16(b, 34), 16u);
        ASSERT_EQ(b.substr(36, 4), "data");
        const uint32_t bytes = U32(b, 40);
        // The data must fill the rest of the file exactly, so nothing may follow it, and the
        // sample reads below stay inside b.
        ASSERT_EQ(b.size(), 44 + bytes);
        // One mono sample of 16 bits takes two bytes. At 22050 a second the click, from 25 to 70
        // ms, must have between 552 and 1543 samples.
        const size_t n = bytes / 2;
        ASSERT_GT(n, 0u);
        const double ms = 1000.0 * n / rate;
        EXPECT_GE(ms, e.minMs) << e.path;
        EXPECT_LE(ms, e.maxMs) << e.path;
        // The cast to int16_t brings the sign back: bytes FF FF are read as 65535 and become -1.
        auto sample = [&b](size_t i) { return int16_t(U16(b, 44 + 2 * i)); };
        // The loudest sample in either direction. Samples reach 32767 at most, so a peak under
        // 30000 leaves some headroom.
        int peak = 0;
        for (size_t i = 0; i < n; ++i)
            peak = std::max(peak, std::abs(int(sample(i))));
        EXPECT_LT(peak, 30000) << e.path << " clips";
        EXPECT_GT(peak, 3000) << e.path << " is too quiet to hear";
        // Gentle ends: no jump from or to silence.
        EXPECT_LT(std::abs(int(sample(0))), 600) << e.path;
        // n is known to be above 0 here, so n - 1 does not wrap around.
        EXPECT_LT(std::abs(int(sample(n - 1))), 600) << e.path;
    }
}

} // namespace
