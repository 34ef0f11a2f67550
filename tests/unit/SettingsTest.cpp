#include "IniFile.h"
#include "Settings.h"
#include "TestInstall.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace {

// A private configuration home and an empty system path for one test.
struct SettingsFixture : testing::Test {
    TTempDir dir;
    void SetUp() override {
        ::setenv("XDG_CONFIG_HOME", (dir.Path() + "/home").c_str(), 1);
        ::setenv("XDG_CONFIG_DIRS", (dir.Path() + "/sys1:relative:" + dir.Path() + "/sys2").c_str(), 1);
        std::filesystem::create_directories(dir.Path() + "/data");
        CdDir.clear();
        HdDir.clear();
    }
    std::string Data() const { return dir.Path() + "/data"; }
};

} // namespace

TEST(IniFile, SectionsKeysCaseQuotesAndComments) {
    TIniFile ini("\xEF\xBB\xBF; comment\r\n[other]\r\nCD=/wrong\r\n[ kro ]\r\n  cd =  \"/media/cd\"  \r\nHD=/srv/x\r\nHD=/second\r\n");
    EXPECT_EQ(ini.ReadString("KRO", "CD", "-"), "/media/cd");
    EXPECT_EQ(ini.ReadString("KRO", "HD", "-"), "/srv/x");
    EXPECT_EQ(ini.ReadString("KRO", "XX", "-"), "-");
    EXPECT_EQ(ini.ReadString("other", "cd", "-"), "/wrong");
}

TEST_F(SettingsFixture, SeparatorsAreAppendedOnce) {
    dir.Write("home/ORVALDA.INI", "[KRO]\nCD=/cd/without/slash\nHD=" + Data() + "/\n");
    ASSERT_TRUE(LoadSettings());
    EXPECT_EQ(CdDir, "/cd/without/slash/");
    EXPECT_EQ(HdDir, Data() + "/");
}

TEST_F(SettingsFixture, RefusesWhatCannotWork) {
    const std::string cases[] = {
        "[KRO]\nHD=" + Data() + "\n",              // no CD
        "[KRO]\nCD=/cd\nHD=\n",                    // empty HD
        "[KRO]\nCD=/cd\nHD=" + Data() + "/nope\n", // HD missing
        "[OTHER]\nCD=/cd\nHD=" + Data() + "\n",    // wrong section
    };
    for (const auto& text : cases) {
        dir.Write("home/ORVALDA.INI", text);
        EXPECT_FALSE(LoadSettings()) << text;
    }
    std::filesystem::remove(dir.Path() + "/home/ORVALDA.INI");
    EXPECT_FALSE(LoadSettings()) << "no settings file at all";
}

TEST_F(SettingsFixture, MissingAssetDirectoryPassesHere) {
    dir.Write("home/ORVALDA.INI", "[KRO]\nCD=/no/such/cd\nHD=" + Data() + "\n");
    EXPECT_TRUE(LoadSettings());
}

TEST_F(SettingsFixture, SystemDirectoriesAreSearchedInOrder) {
    dir.Write("sys2/ORVALDA.INI", "[KRO]\nCD=/two\nHD=" + Data() + "\n");
    ASSERT_TRUE(LoadSettings());
    EXPECT_EQ(CdDir, "/two/");
    dir.Write("sys1/ORVALDA.INI", "[KRO]\nCD=/one\nHD=" + Data() + "\n");
    ASSERT_TRUE(LoadSettings());
    EXPECT_EQ(CdDir, "/one/");
    dir.Write("home/ORVALDA.INI", "[KRO]\nCD=/user\nHD=" + Data() + "\n");
    ASSERT_TRUE(LoadSettings());
    EXPECT_EQ(CdDir, "/user/");
}

TEST_F(SettingsFixture, AssetPathsIgnoreLetterCase) {
    dir.Write("cd/BMP/tabs/3_2_t.bmp", "x");
    dir.Write("cd/BMP/check_0.bmp", "x");
    dir.Write("cd/sound/click.wav", "x");
    CdDir = dir.Path() + "/cd/";
    EXPECT_EQ(AssetPath("bmp\\TABS\\3_2_T.BMP"), CdDir + "BMP/tabs/3_2_t.bmp");
    EXPECT_EQ(AssetPath("BMP\\check_0.bmp"), AssetPath("bmp\\check_0.bmp"));
    EXPECT_EQ(AssetPath("bmp/foto/missing.jpg"), CdDir + "BMP/foto/missing.jpg");
    EXPECT_EQ(AssetPath("..\\..\\etc\\passwd"), CdDir + "_/_/etc/passwd");
    SetSoundFiles();
    EXPECT_EQ(ClickSoundFile, CdDir + "sound/click.wav");
}
