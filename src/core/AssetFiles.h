#pragma once
// Every file the program loads from the asset directory, in one table: the
// screens take their paths from here, the asset generator writes exactly these
// files, and the test suite walks the generated tree against the table.
// Paths are relative to CdDir with "\" as the separator and are looked up
// without regard to letter case.
#include <string>
#include <vector>

// List: the generator's list of what it drew (see Asset::Drawings).
enum class AssetType { Bitmap, Cursor, Sound, List };

struct AssetFile {
    std::string Path;
    AssetType Type = AssetType::Bitmap;
    // Pixel size a bitmap must have; 0 where the layout leaves it to the artist
    // (a stretched picture, a topic button, a kind sample).
    int Width = 0;
    int Height = 0;
    // A strip of frames of Width × Height side by side, split by an image
    // list: its width is a whole number of frames, at least MinFrames.
    bool Strip = false;
    int MinFrames = 1;
};

const std::vector<AssetFile>& AssetFiles();

// The entry of a path (compared without regard to case), or null.
const AssetFile* FindAssetFile(const std::string& path);

namespace Asset {
// Start-up, help window, cursors, sounds.
inline constexpr const char* Title = "BMP\\title.bmp";
inline constexpr const char* Credits = "BMP\\credits.bmp";
inline constexpr const char* HelpTest = "BMP\\help\\test.bmp";
inline constexpr const char* HelpSpoj = "BMP\\help\\spoj.bmp";
inline constexpr const char* HelpRozh = "BMP\\help\\rozh.bmp";
inline constexpr const char* HelpObra = "BMP\\help\\obra.bmp";
inline constexpr const char* HelpSetup = "BMP\\help\\setup.bmp";
inline constexpr const char* CursorArrow = "cur\\arrow.cur";
// At the root: the hash and path of every picture and cursor the generator
// drew, so the program knows which files it may draw anew at another scale.
inline constexpr const char* Drawings = "kresby.lst";
inline constexpr const char* CursorHand = "cur\\hand.cur";
inline constexpr const char* CursorHelp = "cur\\help.cur";
inline constexpr const char* ClickSound = "sound\\click.wav";
inline constexpr const char* EnterSound = "sound\\enter.wav";

// Header buttons of the game screens and the table (normal, mouse over).
inline constexpr const char* Check0 = "bmp\\check_0.bmp";
inline constexpr const char* Check1 = "bmp\\check_1.bmp";
inline constexpr const char* New0 = "bmp\\new_0.bmp";
inline constexpr const char* New1 = "bmp\\new_1.bmp";
inline constexpr const char* Tab0 = "bmp\\tab_0.bmp";
inline constexpr const char* Tab1 = "bmp\\tab_1.bmp";
inline constexpr const char* Back0 = "bmp\\back_0.bmp";
inline constexpr const char* Back1 = "bmp\\back_1.bmp";

// Markers: evaluation of a row (32 × 32), answers of the test and the
// picture tasks (25 × 25), true or false (58 × 32).
inline constexpr const char* CheckOk = "bmp\\check_ok.bmp";
inline constexpr const char* CheckKo = "bmp\\check_ko.bmp";
inline constexpr const char* TestOk = "bmp\\test_ok.bmp";
inline constexpr const char* TestKo = "bmp\\test_ko.bmp";
inline constexpr const char* TestSel = "bmp\\test_sel.bmp";
inline constexpr const char* RozhYes = "bmp\\rozh_yes.bmp";
inline constexpr const char* RozhNo = "bmp\\rozh_no.bmp";

// The hint bubble: left end, stretched middle, right end with the pointer.
inline constexpr const char* Hint1 = "bmp\\hint_1.bmp";
inline constexpr const char* Hint2 = "bmp\\hint_2.bmp";
inline constexpr const char* Hint3 = "bmp\\hint_3.bmp";

// Backgrounds of the game screens.
inline constexpr const char* BgTest = "BMP\\bg_test.bmp";
inline constexpr const char* BgSpoj = "bmp\\bg_spoj.bmp";
inline constexpr const char* BgSpoj5 = "bmp\\bg_spoj5.bmp";
inline constexpr const char* BgRozh = "bmp\\bg_rozh.bmp";
inline constexpr const char* BgObra = "BMP\\bg_obra.bmp";
inline constexpr const char* BgObrb = "bmp\\bg_obrb.bmp";
inline constexpr const char* BgBlue = "bmp\\bg_blue.bmp";

// Menu.
inline constexpr const char* MenuBackground = "BMP\\select\\bckg.bmp";
inline constexpr const char* MenuKonec = "BMP\\select\\mkone.bmp";
inline constexpr const char* MenuKonecHover = "BMP\\select\\mkoneh.bmp";

// Setup screen.
inline constexpr const char* SetupZpet = "BMP\\setup\\mzpet.bmp";
inline constexpr const char* SetupZpetHover = "BMP\\setup\\mzpeth.bmp";
inline constexpr const char* Pokracuj = "BMP\\setup\\pokracuj.bmp";
inline constexpr const char* Pokr1 = "BMP\\setup\\pokr1.bmp";
inline constexpr const char* Tiskni = "BMP\\setup\\tiskni.bmp";
inline constexpr const char* Tisk1 = "BMP\\setup\\tisk1.bmp";
inline constexpr const char* TileTest0 = "BMP\\setup\\tu_test0.bmp";
inline constexpr const char* TileTest1 = "BMP\\setup\\tu_test1.bmp";
inline constexpr const char* TileSpoj0 = "BMP\\setup\\tu_spoj0.bmp";
inline constexpr const char* TileSpoj1 = "BMP\\setup\\tu_spoj1.bmp";
inline constexpr const char* TileRozh0 = "BMP\\setup\\tu_rozh0.bmp";
inline constexpr const char* TileRozh1 = "BMP\\setup\\tu_rozh1.bmp";
inline constexpr const char* TileObra0 = "BMP\\setup\\tu_obra0.bmp";
inline constexpr const char* TileObra1 = "BMP\\setup\\tu_obra1.bmp";

// Results table.
inline constexpr const char* TableBackground = "BMP\\tabs\\bckg.bmp";

// The photographs of the picture tasks: every JPEG in this folder, named by
// the fifth line of a group in obr.dat, not listed one by one.
inline constexpr const char* FotoDir = "bmp\\foto\\";
// The same photographs twice as large (988 x 672 where the original allows),
// from which the photo dialog is drawn on displays larger than 640 x 480.
inline constexpr const char* FotoLargeFolder = "velke";
} // namespace Asset

// The photo frame of the photo dialog: every photograph has this size.
inline constexpr int kPhotoWidth = 494;
inline constexpr int kPhotoHeight = 336;

// "BMP\sum_15.bmp": background of the test summary for a count of 5..20.
std::string SummaryBackground(int count);
// "BMP\select\l_3_1.bmp": era picture, normal or chosen.
std::string EraPicture(int era, bool chosen);
// "BMP\select\r_3_2_0.bmp": topic button, normal or under the mouse.
std::string TopicPicture(int era, int topicInEra, bool hover);
// "BMP\setup\sipka_10.bmp": the arrow pointing at a count.
std::string CountArrow(int count);
// "BMP\setup\pu_10_1.bmp": a count button, normal or chosen.
std::string CountButton(int count, bool chosen);
// "bmp\setup\sampl_s.bmp": the sample of a kind 1..4.
std::string KindSample(int kind);
