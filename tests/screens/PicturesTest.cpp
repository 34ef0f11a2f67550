// Pictures, photographs, cursors and sounds, including files that are
// damaged or not what their names say: pictures fail like a missing file,
// cursors fall back to stock, sounds stay silent; nothing crashes.
#include "ScreenTest.h"

#include "Cursors.h"
#include "Errors.h"
#include "Os.h"
#include "Platform.h"
#include "TestInstall.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

using namespace tk::test;

namespace {

// A 16 x 8 JPEG of one colour, RGB(200, 30, 40).
const std::string kJpeg("\xff\xd8\xff\xe0\x00\x10\x4a\x46\x49\x46\x00\x01\x01\x00\x00\x01\x00\x01"
                        "\x00\x00\xff\xdb\x00\x43"
                        "\x00\x02\x01\x01\x01\x01\x01\x02\x01\x01\x01\x02\x02\x02\x02\x02\x04\x03"
                        "\x02\x02\x02\x02\x05\x04"
                        "\x04\x03\x04\x06\x05\x06\x06\x06\x05\x06\x06\x06\x07\x09\x08\x06\x07\x09"
                        "\x07\x06\x06\x08\x0b\x08"
                        "\x09\x0a\x0a\x0a\x0a\x0a\x06\x08\x0b\x0c\x0b\x0a\x0c\x09\x0a\x0a\x0a\xff"
                        "\xdb\x00\x43\x01\x02\x02"
                        "\x02\x02\x02\x02\x05\x03\x03\x05\x0a\x07\x06\x07\x0a\x0a\x0a\x0a\x0a\x0a"
                        "\x0a\x0a\x0a\x0a\x0a\x0a"
                        "\x0a\x0a\x0a\x0a\x0a\x0a\x0a\x0a\x0a\x0a\x0a\x0a\x0a\x0a\x0a\x0a\x0a\x0a"
                        "\x0a\x0a\x0a\x0a\x0a\x0a"
                        "\x0a\x0a\x0a\x0a\x0a\x0a\x0a\x0a\x0a\x0a\x0a\x0a\x0a\x0a\xff\xc0\x00\x11"
                        "\x08\x00\x08\x00\x10\x03"
                        "\x01\x11\x00\x02\x11\x01\x03\x11\x01\xff\xc4\x00\x15\x00\x01\x01\x00\x00"
                        "\x00\x00\x00\x00\x00\x00"
                        "\x00\x00\x00\x00\x00\x00\x00\x08\xff\xc4\x00\x14\x10\x01\x00\x00\x00\x00"
                        "\x00\x00\x00\x00\x00\x00"
                        "\x00\x00\x00\x00\x00\x00\xff\xc4\x00\x16\x01\x01\x01\x01\x00\x00\x00\x00"
                        "\x00\x00\x00\x00\x00\x00"
                        "\x00\x00\x00\x00\x07\x09\xff\xc4\x00\x14\x11\x01\x00\x00\x00\x00\x00\x00"
                        "\x00\x00\x00\x00\x00\x00"
                        "\x00\x00\x00\x00\xff\xda\x00\x0c\x03\x01\x00\x02\x11\x03\x11\x00\x3f\x00"
                        "\x91\xd1\xf6\xa8\x00\xff"
                        "\xd9",
                        289);

std::string ReadAll(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

void Le16(std::string& s, unsigned v) {
    s += char(v & 0xFF);
    s += char((v >> 8) & 0xFF);
}
void Le32(std::string& s, unsigned v) {
    Le16(s, v & 0xFFFF);
    Le16(s, v >> 16);
}

// A 32-bit 4 x 4 cursor with its hot spot at (1, 2): opaque red except a
// transparent top-left pixel.
std::string CursorFile() {
    std::string dib;
    Le32(dib, 40);
    Le32(dib, 4);
    Le32(dib, 8);
    Le16(dib, 1);
    Le16(dib, 32);
    for (int i = 0; i < 6; ++i)
        Le32(dib, 0);
    for (int y = 3; y >= 0; --y)
        for (int x = 0; x < 4; ++x)
            Le32(dib, x == 0 && y == 0 ? 0 : 0xFFFF0000u);
    for (int y = 0; y < 4; ++y)
        Le32(dib, 0); // mask rows
    std::string f;
    Le16(f, 0);
    Le16(f, 2);
    Le16(f, 1);
    f += char(4);
    f += char(4);
    f += char(0);
    f += char(0);
    Le16(f, 1);
    Le16(f, 2);
    Le32(f, unsigned(dib.size()));
    Le32(f, 22);
    return f + dib;
}

// A short 8-bit mono WAV of silence.
std::string WavFile() {
    std::string data(800, char(128)), f = "RIFF";
    Le32(f, unsigned(36 + data.size()));
    f += "WAVEfmt ";
    Le32(f, 16);
    Le16(f, 1);
    Le16(f, 1);
    Le32(f, 8000);
    Le32(f, 8000);
    Le16(f, 1);
    Le16(f, 8);
    f += "data";
    Le32(f, unsigned(data.size()));
    return f + data;
}

// Cuts at the start, in the headers, and in the middle and end of the data.
std::vector<size_t> Cuts(size_t size) {
    return {0, 1, 2, 10, 14, 20, 30, 54, 60, size / 2, size - 1};
}

} // namespace

TEST(Pictures, BitmapLoadsFromAProgramPathIgnoringCaseAndSeparators) {
    TTempDir dir;
    std::filesystem::create_directories(dir.Path() + "/bmp");
    WriteBmp(dir, "bmp/Check_0.bmp", 91, 75, clRed);
    TBitmap b;
    b.LoadFromFile(dir.Path() + "/BMP\\check_0.BMP");
    EXPECT_EQ(b.Width(), 91);
    EXPECT_EQ(b.Height(), 75);
    EXPECT_EQ(b.Canvas()->Pixel(50, 50), clRed);
}

TEST(Pictures, DamagedOrMisnamedPicturesFailLikeAMissingFile) {
    TTempDir dir;
    std::string good = ReadAll(WriteBmp(dir, "good.bmp", 40, 30, clRed));
    std::vector<std::pair<std::string, std::string>> files = {{"missing.bmp", ""}};
    for (size_t cut : Cuts(good.size()))
        files.push_back({"cut" + std::to_string(cut) + ".bmp", good.substr(0, cut)});
    std::string huge = good;
    huge[18] = huge[19] = huge[20] = char(0xFF); // width of about 16 million pixels
    files.push_back({"huge.bmp", huge});
    files.push_back({"wave.bmp", WavFile()});
    files.push_back({"photo.bmp", kJpeg});
    for (const auto& [name, bytes] : files) {
        std::string path =
            name == "missing.bmp" ? dir.Path() + "/missing.bmp" : dir.Write(name, bytes);
        TBitmap b;
        try {
            b.LoadFromFile(path);
            ADD_FAILURE() << name << " loaded";
        } catch (const EFOpenError& e) {
            EXPECT_EQ(std::string(e.what()).rfind("Cannot open file", 0), 0u) << name;
        }
    }
}

TEST(Pictures, JpegDecodesAndDamagedJpegFailsLikeAMissingFile) {
    TTempDir dir;
    TJPEGImage jpeg;
    jpeg.LoadFromFile(dir.Write("foto/a.jpg", kJpeg));
    TBitmap b;
    b.Assign(&jpeg);
    ASSERT_EQ(b.Width(), 16);
    ASSERT_EQ(b.Height(), 8);
    TColor c = b.Canvas()->Pixel(8, 4);
    EXPECT_NEAR(GetRValue(c), 200, 6);
    EXPECT_NEAR(GetGValue(c), 30, 6);
    EXPECT_NEAR(GetBValue(c), 40, 6);
    for (size_t cut : {size_t(0), size_t(2), size_t(20), size_t(100), kJpeg.size() - 2}) {
        TJPEGImage broken;
        try {
            broken.LoadFromFile(dir.Write("cut.jpg", kJpeg.substr(0, cut)));
            // libjpeg pads a photograph cut in its data; that is no failure.
            EXPECT_GT(cut, 100u);
        } catch (const EFOpenError&) {
        }
    }
    TPicture p;
    EXPECT_THROW(p.LoadFromFile(dir.Write("x.gif", "GIF89a")), Exception);
    try {
        p.LoadFromFile(dir.Path() + "/x.gif");
    } catch (const Exception& e) {
        EXPECT_EQ(std::string(e.what()).find("Cannot open file"), std::string::npos)
            << "an unknown kind of picture is not a broken installation";
    }
}

TEST(Pictures, ImageListSplitsWideBitmapsIntoFrames) {
    TImageList list(94, 23);
    auto strip = SolidBitmap(94 * 3 + 50, 23, clRed); // three whole frames and a bit
    strip->Canvas()->SetPixel(94 * 2 + 5, 5, clWhite);
    EXPECT_EQ(list.Add(strip.get()), 0);
    EXPECT_EQ(list.Add(SolidBitmap(94, 23, clWhite).get()), 3);
    EXPECT_EQ(list.Add(SolidBitmap(50, 23, clWhite).get()), -1) << "narrower than a frame";
    ASSERT_EQ(list.Count(), 4);
    TBitmap frame;
    ASSERT_TRUE(list.GetBitmap(2, &frame));
    EXPECT_EQ(frame.Width(), 94);
    EXPECT_EQ(frame.Canvas()->Pixel(5, 5), clWhite);
    EXPECT_EQ(frame.Canvas()->Pixel(6, 5), clRed);
    EXPECT_FALSE(list.GetBitmap(4, &frame));
    EXPECT_EQ(frame.Canvas()->Pixel(5, 5), clWhite) << "a missing frame leaves the picture";
}

TEST(Cursors, FileCursorKeepsItsHotSpotAndDamagedFilesFallBackToStock) {
    std::string cur = CursorFile();
    auto img = tk::ParseCursorFile(cur);
    ASSERT_TRUE(img);
    EXPECT_EQ(img->width, 4);
    EXPECT_EQ(img->hotX, 1);
    EXPECT_EQ(img->hotY, 2);
    EXPECT_EQ(img->argb[0] >> 24, 0u);
    EXPECT_EQ(img->argb[5], 0xFFFF0000u);
    for (size_t cut = 0; cut < cur.size(); ++cut)
        EXPECT_FALSE(tk::ParseCursorFile(cur.substr(0, cut))) << cut;
    std::string lying = cur;
    lying[22 + 8] = char(0x7F); // an image height far beyond the data
    EXPECT_FALSE(tk::ParseCursorFile(lying));

    TTempDir dir;
    Screen->LoadCursorFile(11, dir.Write("cur/hand.cur", cur), crHandPoint);
    Screen->LoadCursorFile(12, dir.Write("cur/arrow.cur", cur.substr(0, 40)), crArrow);
    Screen->LoadCursorFile(13, dir.Path() + "/cur/none.cur", crHelp);
    EXPECT_TRUE(Screen->CursorFromFile(11));
    EXPECT_EQ(Screen->CursorHotSpot(11), (TPoint{1, 2}));
    EXPECT_FALSE(Screen->CursorFromFile(12));
    EXPECT_FALSE(Screen->CursorFromFile(13));
}

TEST(Sounds, OnlyAWholeWavIsGivenToTheSoundLibrary) {
    std::string wav = WavFile();
    EXPECT_TRUE(tk::PlausibleWav(wav));
    for (const char* name : {"sound/click.wav", "sound/enter.wav"}) {
        auto ours = os::ReadWholeFile(BuildAssetDir() + "/" + name);
        ASSERT_TRUE(ours) << name;
        EXPECT_TRUE(tk::PlausibleWav(*ours)) << "the program's own " << name << " must play";
    }
    for (size_t cut : Cuts(wav.size())) EXPECT_FALSE(tk::PlausibleWav(wav.substr(0, cut))) << cut;
    std::string stereo24 = wav;
    stereo24[22] = 2; // two channels, but the block size of one
    EXPECT_FALSE(tk::PlausibleWav(stereo24));
    std::string huge = wav;
    huge[40] = huge[41] = huge[42] = huge[43] = char(0xFF); // a data chunk of 4 GB
    EXPECT_FALSE(tk::PlausibleWav(huge));
    EXPECT_FALSE(tk::PlausibleWav(kJpeg));
}

TEST(Sounds, DamagedMissingAndMisnamedSoundsAreSilenceAndTheNextGoodOnePlays) {
    TTempDir dir;
    std::string wav = WavFile();
    const std::string good = dir.Write("sound/click.wav", wav);
    PlaySoundFile(good);
    ASSERT_TRUE(tk::SoundStarted()) << "the dummy audio device plays a good sound";
    std::vector<std::string> broken;
    for (size_t cut : Cuts(wav.size()))
        broken.push_back(dir.Write("sound/cut" + std::to_string(cut) + ".wav", wav.substr(0, cut)));
    broken.push_back(dir.Write("sound/photo.wav", kJpeg));
    broken.push_back(dir.Path() + "/sound/none.wav");
    broken.push_back("");
    for (const std::string& path : broken) {
        PlaySoundFile(good);
        PlaySoundFile(path);
        EXPECT_FALSE(tk::SoundStarted()) << path;
        PlaySoundFile(good);
        EXPECT_TRUE(tk::SoundStarted()) << "after " << path;
    }
    StopSound();
}
