#include "Cp1250.h"
#include "Os.h"
#include "Report.h"
#include "Selection.h"
#include "Settings.h"
#include "TestInstall.h"

#include <gtest/gtest.h>

#include <algorithm>

TEST(Report, RecordIsByteForByte) {
    std::string record = ReportRecord(PadRight("Ziak A", 35), PadLeft("5.3.2003", 10), PadLeft("9:05", 5), 4, 2, 8, 2, 2);
    std::string expected = *Utf8ToCp1250(
        "Meno: Ziak A                                Dátum:   5.3.2003   Čas:  9:05\r\n"
        "Hra: Grécko - Spájačky\r\n"
        "Počet príkladov:  10       Správne:  8        Chybne:  2          Známka:  2\r\n"
        "===========================================================================\r\n");
    EXPECT_EQ(record, expected);
}

TEST(Report, PaddingOnlyLengthens) {
    EXPECT_EQ(PadRight("20", 6), "20    ");
    EXPECT_EQ(PadRight("0", 8), "0       ");
    EXPECT_EQ(PadLeft("15.11.2003", 10), "15.11.2003");
    EXPECT_EQ(PadRight(std::string(40, 'n'), 35).size(), 40u);
    std::string line3 = ReportRecord("n", "d", "t", 1, 1, 20, 0, 1);
    EXPECT_NE(line3.find("v:  20       Spr"), std::string::npos); // "20" and four blanks, then "   Správne"
    EXPECT_NE(line3.find("Chybne:  0          Zn"), std::string::npos);
}

TEST(Report, OutOfRangeTopicAndKindLeaveTheirPartsEmpty) {
    std::string record = ReportRecord("n", "d", "t", 0, 9, 1, 1, 3);
    EXPECT_NE(record.find("\r\nHra: \r\n"), std::string::npos);
}

TEST(Report, AppendsRecordsInOrderAndPadsTheSharedName) {
    TTempDir dir;
    HdDir = dir.Path() + "/";
    TopicNo = 4;
    GameKind = 2;
    RightCount = 8;
    WrongCount = 2;
    PlayerName = "Eva";
    ASSERT_FALSE(AppendReport(2, 0)) << "a missing report file is created";
    EXPECT_EQ(PlayerName.size(), 35u);
    PlayerName = std::string(40, 'L');
    ASSERT_FALSE(AppendReport(3, 0));
    EXPECT_EQ(PlayerName.size(), 40u);
    std::string text = *os::ReadWholeFile(HdDir + "Vysledky.dat");
    size_t eva = text.find("Meno: Eva"), long_ = text.find("Meno: LLLL");
    ASSERT_NE(eva, std::string::npos);
    ASSERT_NE(long_, std::string::npos);
    EXPECT_LT(eva, long_);
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 8);
}

TEST(Report, UnwritableReportIsReportedNotThrown) {
    HdDir = "/proc/no-such-dir/";
    PlayerName = "Eva";
    EXPECT_TRUE(AppendReport(1, 0));
}
