#include "DataFiles.h"
#include "Errors.h"
#include "Settings.h"
#include "TestInstall.h"

#include "Os.h"

#include <gtest/gtest.h>
#include <csignal>
#include <filesystem>
#include <sys/resource.h>

TEST(DataFiles, ScrambleTwiceGivesTheBytesBack) {
    std::string bytes;
    for (int i = 0; i < 256; ++i) bytes += static_cast<char>(i);
    std::string scrambled = bytes;
    ScrambleStream(scrambled);
    EXPECT_NE(scrambled, bytes);
    ScrambleStream(scrambled);
    EXPECT_EQ(scrambled, bytes);
}

TEST(DataFiles, ReadingRule) {
    struct Case {
        std::string text;
        LineList lines;
    } cases[] = {
        {"", {}},
        {"a\r\nb", {"a", "b"}},
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\r\r\nb", {"a", "", "b"}},
        {"a\nb\rc\r\n\r\nd", {"a", "b", "c", "", "d"}},
        {std::string("a\r\nb\0c\r\nd", 9), {"a", "b"}},
        {"\r\n", {""}},
    };
    for (const auto& c : cases) EXPECT_EQ(SplitLines(c.text), c.lines) << testing::PrintToString(c.text);
}

TEST(DataFiles, WritingRuleEndsEveryLineWithCrLf) {
    EXPECT_EQ(JoinLines({"a", "", "b"}), "a\r\n\r\nb\r\n");
    EXPECT_EQ(JoinLines({}), "");
}

TEST(DataFiles, LfFileIsWrittenBackWithCrLf) {
    TTempDir dir;
    std::string raw = "[1-1-t]\nx|1|2|3";
    ScrambleStream(raw);
    std::string path = dir.Write("tab.dat", raw);
    auto lines = ReadDataFile(path);
    ASSERT_TRUE(lines);
    ASSERT_FALSE(WriteDataFile(path, *lines));
    auto bytes = os::ReadWholeFile(path);
    ScrambleStream(*bytes);
    EXPECT_EQ(*bytes, "[1-1-t]\r\nx|1|2|3\r\n");
}

TEST(DataFiles, EmptyFileStaysEmpty) {
    TTempDir dir;
    std::string path = dir.Write("tab.dat", "");
    auto lines = ReadDataFile(path);
    ASSERT_TRUE(lines);
    EXPECT_TRUE(lines->empty());
    ASSERT_FALSE(WriteDataFile(path, *lines));
    EXPECT_EQ(os::ReadWholeFile(path)->size(), 0u);
}

TEST(DataFiles, LoadNamesTheMissingFile) {
    TTempDir dir;
    HdDir = dir.Path() + "/";
    for (const char* name : {"test.dat", "spoj.dat", "obr.dat", "tab.dat"}) dir.Write(name, "");
    try {
        LoadDataFiles();
        FAIL() << "spr.dat is missing";
    } catch (const EFOpenError& e) {
        EXPECT_EQ(std::string(e.what()).rfind("Cannot open file", 0), 0u);
        EXPECT_NE(std::string(e.what()).find("spr.dat"), std::string::npos);
    }
}

TEST(DataFiles, FailedSaveKeepsThePreviousTableAndSaysWhy) {
    // A file size limit makes the write fail part-way, as a full disk would.
    TTempDir dir;
    HdDir = dir.Path() + "/";
    std::string old = "old table";
    ScrambleStream(old);
    dir.Write("tab.dat", old);
    TabData.assign(5000, "Ziak A|9|1|1");
    auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit saved{};
    ::getrlimit(RLIMIT_FSIZE, &saved);
    rlimit small = saved;
    small.rlim_cur = 4096;
    ::setrlimit(RLIMIT_FSIZE, &small);
    auto err = SaveTabData();
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);
    ASSERT_TRUE(err);
    EXPECT_EQ(*os::ReadWholeFile(HdDir + "tab.dat"), old);
    int files = 0;
    for (auto& e : std::filesystem::directory_iterator(dir.Path())) files += e.is_regular_file();
    EXPECT_EQ(files, 1) << "the temporary file is removed";
}

TEST(DataFiles, SaveReplacesWholeAndLeavesNoTemporaryFile) {
    TTempDir dir;
    HdDir = dir.Path() + "/";
    dir.Write("tab.dat", std::string(10000, 'x'));
    TabData = {"[1-1-t]", " |0|0|0"};
    TestData = {"q"};
    ASSERT_FALSE(SaveDataFiles());
    EXPECT_TRUE(TestData.empty());
    auto lines = ReadDataFile(HdDir + "tab.dat");
    EXPECT_EQ(*lines, TabData);
    int files = 0;
    for (auto& e : std::filesystem::directory_iterator(dir.Path())) files += e.is_regular_file();
    EXPECT_EQ(files, 1);
}
