// Reading Vysledky.dat back: dates as any locale wrote them, records a name
// could confuse, records cut short, and the byte ranges forgetting removes.
#include "ReportReader.h"
#include "Cp1250.h"
#include "Report.h"
#include "Sha256.h"

#include <gtest/gtest.h>

namespace {

std::string Record(const std::string& nameUtf8, const std::string& date, const std::string& time,
                   int topic = 4, int kind = 2, int right = 8, int wrong = 2, int grade = 2) {
    return ReportRecord(PadRight(*Utf8ToCp1250(nameUtf8), kReportNameWidth), PadLeft(date, 10),
                        PadLeft(time, 5), topic, kind, right, wrong, grade);
}

TEST(ReportReader, DatesOfEveryLocaleForm) {
    struct Case {
        const char* text;
        int y, m, d; // 0: unknown
    } cases[] = {
        {"5.3.2003", 2003, 3, 5},
        {"15.11.2003", 2003, 11, 15},
        {"05.03.03", 2003, 3, 5},
        {"5. 3. 2003", 2003, 3, 5},
        {"5. 3. 2003.", 2003, 3, 5},
        {"3/5/2003", 2003, 3, 5},
        {"03/05/03", 2003, 3, 5},
        {"12/31/99", 1999, 12, 31},
        {"2003-03-05", 2003, 3, 5},
        {"29.2.2024", 2024, 2, 29},
        {"29.2.2023", 0, 0, 0},
        {"31/12/2003", 0, 0, 0},
        {"5.13.2003", 0, 0, 0},
        {"0.3.2003", 0, 0, 0},
        {"5.3", 0, 0, 0},
        {"5.3.203", 0, 0, 0},
        {"", 0, 0, 0},
        {"pondelok", 0, 0, 0},
        {"5.3.2003 9:05", 0, 0, 0},
        {"03-05-2003", 0, 0, 0},
    };
    for (const Case& c : cases) {
        ReportDate d = ParseReportDate(c.text);
        EXPECT_EQ(d.Year, c.y) << c.text;
        EXPECT_EQ(d.Month, c.m) << c.text;
        EXPECT_EQ(d.Day, c.d) << c.text;
    }
}

TEST(ReportReader, RecordsAsTheProgramWritesThem) {
    const std::string a = Record("Jana Nováková", "5.3.2026", "9:05");
    const std::string b = Record("Peter", "12/31/2025", "1:30 PM", 20, 4, 3, 7, 5);
    const std::string c = Record("Eva", "10/1/2025", "12:05 AM", 24, 1, 20, 0, 1);
    ReportContents r = ReadReportText(a + b + c);
    ASSERT_EQ(r.Records.size(), 3u);
    EXPECT_EQ(r.Broken, 0);
    EXPECT_EQ(r.UnreadDates, 0);
    const ReportRecordRead& ja = r.Records[0];
    EXPECT_TRUE(ja.Whole);
    EXPECT_EQ(Cp1250ToUtf8(ja.Name), "Jana Nováková");
    EXPECT_EQ(ja.Date.Day, 5);
    EXPECT_EQ(ja.Hour, 9);
    EXPECT_EQ(ja.Minute, 5);
    EXPECT_EQ(ja.TopicNo, 4);
    EXPECT_EQ(ja.Kind, 2);
    EXPECT_EQ(ja.Right, 8);
    EXPECT_EQ(ja.Wrong, 2);
    EXPECT_EQ(ja.Grade, 2);
    // The topic with an en dash, 12-hour clocks both ways.
    EXPECT_EQ(r.Records[1].TopicNo, 20);
    EXPECT_EQ(r.Records[1].Hour, 13);
    EXPECT_EQ(r.Records[2].Hour, 0);
    EXPECT_EQ(r.Records[2].Date.Month, 10);
    // Each record's bytes, end to end.
    EXPECT_EQ(ja.Begin, 0u);
    EXPECT_EQ(ja.End, a.size());
    EXPECT_EQ(r.Records[2].End, a.size() + b.size() + c.size());
}

TEST(ReportReader, NameHoldingTheCaptionsAndLongNames) {
    const std::string tricky = Record("X   Dátum: 1.1.2000   Čas: 1:00", "5.3.2026", "9:05");
    const std::string long_ = Record(std::string(40, 'L'), "6.3.2026", "10:00");
    ReportContents r = ReadReportText(tricky + long_);
    ASSERT_EQ(r.Records.size(), 2u);
    EXPECT_EQ(Cp1250ToUtf8(r.Records[0].Name), "X   Dátum: 1.1.2000   Čas: 1:00");
    EXPECT_EQ(r.Records[0].Date.Year, 2026);
    EXPECT_EQ(r.Records[1].Name, std::string(40, 'L'));
    EXPECT_TRUE(r.Records[1].Whole);
}

TEST(ReportReader, DamageIsCountedAndTheRestRead) {
    const std::string good = Record("Jana", "5.3.2026", "9:05");
    const std::string cut = good.substr(0, good.find("Po")); // two lines: the counts never came
    const std::string badDate = Record("Eva", "45.13.2026", "9:05");
    const std::string badGame = Record("Ivo", "5.3.2026", "9:05", 0, 9);
    const std::string badSum = [&] {
        std::string s = Record("Ema", "5.3.2026", "9:05");
        s.replace(s.find("  10 "), 5, "  11 ");
        return s;
    }();
    ReportContents r = ReadReportText("stray line\r\n" + cut + good + badDate + badGame + badSum +
                                      good.substr(0, 30));
    ASSERT_EQ(r.Records.size(), 6u);
    EXPECT_EQ(r.Broken, 1 + 1 + 1 + 1 + 1); // stray line, cut, unknown game, bad sum, last cut
    EXPECT_EQ(r.UnreadDates, 1);
    EXPECT_FALSE(r.Records[0].Whole);
    EXPECT_TRUE(r.Records[1].Whole);
    EXPECT_EQ(r.Records[1].Begin, 12 + cut.size()); // the cut record ends where the next begins
    EXPECT_TRUE(r.Records[2].Whole);
    EXPECT_FALSE(r.Records[2].Date.Known());
    EXPECT_FALSE(r.Records[5].NameRead);
    EXPECT_EQ(r.Records[5].Name, "Jana"); // what the cut line holds, for forgetting
}

TEST(Sha256, KnownDigests) {
    struct Case {
        std::string in;
        const char* base64;
    } cases[] = {
        {"", "47DEQpj8HBSa+/TImW+5JCeuQeRkm5NMpJWZG3hSuFU="},
        {"abc", "ungWv48Bz+pBQUDeXa4iI7ADYaOWF3qctBD/YfIAFa0="},
        // 56 bytes: the length no longer fits the first block.
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
         "JI1qYdIGOLjlwCaTDD5gOaM85Flk/yFn9uzt1BnbBsE="},
        {std::string(1000, 'a'), "Qe3s5C1j6Nm/UVqbppMuHCDLyfWl0TRkWttdsblzfqM="},
    };
    for (const Case& c : cases) {
        auto d = Sha256(c.in);
        EXPECT_EQ(Base64(d.data(), d.size()), c.base64) << c.in.size();
    }
}

} // namespace
