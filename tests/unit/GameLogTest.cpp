#include "GameLog.h"
#include "Os.h"
#include "Settings.h"
#include "TestInstall.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>

namespace {

const std::string kId(32, 'a');
const std::string kId2(32, 'b');

GameRow AGame(const std::string& id = kId) {
    GameRow g;
    g.Game = id;
    g.Time = "2026-03-05T09:41:07+01:00";
    g.Computer = "ucebna-3";
    g.Name = "Nováková  Jana";
    g.Pupil = "jana novakova";
    g.Class = "7.A";
    g.Topic = "3-12";
    g.Kind = 's';
    g.Count = 10;
    g.Right = 8;
    g.Wrong = 2;
    g.Grade = 2;
    return g;
}

AnswerRow AnAnswer(const std::string& text = "Kto bol prvý prezident?", bool right = true) {
    return {kId, "0123456789abcdef", text, right, "T. G. Masaryk"};
}

const std::string kHead = std::string(kGamesLogHeader) + "\r\n";
const std::string kRow = GameRowLine(AGame());

} // namespace

TEST(GameLog, RowsAreRfc4180Lines) {
    EXPECT_EQ(GameRowLine(AGame()),
              kId + ",2026-03-05T09:41:07+01:00,ucebna-3,Nováková  Jana,jana novakova,7.A,3-12,s,"
                    "10,8,2,2,0\r\n");
    EXPECT_EQ(AnswerRowLine({kId, "0123456789abcdef", "Ján, kráľ", false, "\"áno\""}),
              kId + ",0123456789abcdef,\"Ján, kráľ\",0,\"\"\"áno\"\"\"\r\n");
    struct Case {
        const char* in;
        const char* out;
    } fields[] = {
        {"", ""},
        {"a b", "a b"},
        {" a", "\" a\""},
        {"a,b", "\"a,b\""},
        {"riadok\r\ndruhý", "riadok  druhý"}, // a line break would split the row
        {"=1+1", "=1+1"},
        {"zl\xFF", "zl\xEF\xBF\xBD"},
    };
    for (const Case& c : fields)
        EXPECT_EQ(CsvField(c.in), c.out) << c.in;
}

TEST(GameLog, WhatIsWrittenReadsBack) {
    GameRow odd = AGame(kId2);
    odd.Name = "<script>\"x\", 'y'</script>  ";
    odd.Class = "";
    odd.Kind = 'o';
    odd.Mistakes = true;
    GamesLog games = ParseGamesLog(GamesLogText({AGame(), odd}));
    EXPECT_EQ(games.Skipped, 0u);
    EXPECT_EQ(games.Rows, (std::vector<GameRow>{AGame(), odd}));

    std::vector<AnswerRow> answers = {
        AnAnswer(), AnAnswer("\"Mníchov\", 1938", false), {kId, "fedcba9876543210", "", true, ""}};
    AnswersLog read = ParseAnswersLog(AnswersLogText(answers));
    EXPECT_EQ(read.Skipped, 0u);
    EXPECT_EQ(read.Rows, answers);
}

TEST(GameLog, ReaderSkipsAndCountsLinesThatAreNotWholeRows) {
    auto with = [](std::string field, int index) {
        std::string line = kRow.substr(0, kRow.size() - 2), out;
        size_t start = 0;
        for (int i = 0; i < index; ++i)
            start = line.find(',', start) + 1;
        size_t end = line.find(',', start);
        return line.substr(0, start) + field + (end == std::string::npos ? "" : line.substr(end)) +
               "\r\n";
    };
    struct Case {
        const char* what;
        std::string line;
    } cases[] = {
        {"cut off by a kill", kRow.substr(0, 40) + "\r\n"},
        {"a field too many", kRow.substr(0, kRow.size() - 2) + ",x\r\n"},
        {"a field too few", kRow.substr(0, kRow.rfind(',')) + "\r\n"},
        {"quote never closed", with("\"Jana", 3)},
        {"text after the closing quote", with("\"Jana\"x", 3)},
        {"a quote inside a plain field", with("Ja\"na", 3)},
        {"a bad date", with("2026-02-30T09:41:07+01:00", 1)},
        {"a date without offset", with("2026-03-05T09:41:07", 1)},
        {"a date in the report's form", with("5.3.2026", 1)},
        {"a short game id", with("abc", 0)},
        {"an unknown kind", with("x", 7)},
        {"a topic without era", with("12", 6)},
        {"a count that is not right + wrong", with("11", 8)},
        {"a grade 0", with("0", 11)},
        {"a number with a sign", with("+8", 9)},
        {"a huge number", with("99999999999999999999", 10)},
        {"mistakes neither 0 nor 1", with("2", 12)},
        {"malformed UTF-8 in the name", with("Jan\xC3", 3)},
        {"a control character in the name", with("Jan\ta", 3)},
    };
    for (const Case& c : cases) {
        GamesLog log = ParseGamesLog(kHead + kRow + c.line + kRow);
        EXPECT_EQ(log.Rows.size(), 2u) << c.what;
        EXPECT_EQ(log.Skipped, 1u) << c.what;
    }
    // The last line without its line end was cut off: it counts, the rows before it stand.
    GamesLog cut = ParseGamesLog(kHead + kRow + kRow.substr(0, kRow.size() - 2));
    EXPECT_EQ(cut.Rows.size(), 1u);
    EXPECT_EQ(cut.Skipped, 1u);
    // LF alone ends a line too (a file saved by another program); blank lines are not rows.
    GamesLog lf = ParseGamesLog(kHead + "\n" + kRow.substr(0, kRow.size() - 2) + "\n\r\n");
    EXPECT_EQ(lf.Rows.size(), 1u);
    EXPECT_EQ(lf.Skipped, 0u);

    AnswersLog answers =
        ParseAnswersLog(std::string(kAnswersLogHeader) + "\r\n" + kId + ",0123,x,1,y\r\n" + kId +
                        ",0123456789abcdef,x,2,y\r\n" + AnswerRowLine(AnAnswer()));
    EXPECT_EQ(answers.Rows.size(), 1u);
    EXPECT_EQ(answers.Skipped, 2u);
}

TEST(GameLog, RandomBytesReadAsSkippedLines) {
    std::mt19937 gen(18);
    std::string bytes(1 << 20, '\0');
    for (char& c : bytes)
        c = static_cast<char>(gen());
    GamesLog games = ParseGamesLog(bytes);
    AnswersLog answers = ParseAnswersLog(bytes);
    EXPECT_TRUE(games.Rows.empty());
    EXPECT_TRUE(answers.Rows.empty());
    EXPECT_GT(games.Skipped, 1000u);
    EXPECT_EQ(games.Skipped, answers.Skipped);
}

TEST(GameLog, Times) {
    auto t = ParseLogTime("2026-03-05T09:41:07+01:00");
    ASSERT_TRUE(t);
    EXPECT_EQ(t->OffsetMinutes, 60);
    EXPECT_EQ(t->Utc(), ParseLogTime("2026-03-05T08:41:07Z")->Utc());
    EXPECT_EQ(ParseLogTime("2024-02-29T23:59:59-05:30")->Utc(), 1709251199 + 5 * 3600 + 1800);
    for (const char* bad :
         {"2023-02-29T10:00:00+01:00", "2026-13-01T10:00:00+01:00", "2026-03-05 09:41:07+01:00",
          "2026-03-05T24:00:00+01:00", "2026-03-05T09:41:07+0100", "2026-03-05T09:41:07+01:00x"})
        EXPECT_FALSE(ParseLogTime(bad)) << bad;

    setenv("TZ", "Europe/Bratislava", 1);
    tzset();
    EXPECT_EQ(LogTimeText(1772700067), "2026-03-05T09:41:07+01:00");
    EXPECT_EQ(LogTimeText(1783237267), "2026-07-05T09:41:07+02:00"); // summer time
    EXPECT_EQ(ParseLogTime(LogTimeText(1783237267))->Utc(), 1783237267);
    unsetenv("TZ");
    tzset();
}

TEST(GameLog, KeysAndIds) {
    EXPECT_EQ(ItemKey(""), "cbf29ce484222325");
    EXPECT_EQ(ItemKey("a"), "af63dc4c8601ec8c");
    EXPECT_NE(ItemKey("Otázka|A|B|C|1\r\n"), ItemKey("Otázka|A|B|C|2\r\n"));
    std::string a = NewGameId(), b = NewGameId();
    EXPECT_EQ(a.size(), 32u);
    EXPECT_EQ(a.find_first_not_of("0123456789abcdef"), std::string::npos);
    EXPECT_NE(a, b);
}

TEST(GameLog, AppendWritesTheHeaderOnceAndKeepsACutLineAlone) {
    TTempDir dir;
    HdDir = dir.Path() + "/";
    ForgetQueuedGameLogs();
    QueueGameLog(AGame(), {AnAnswer(), AnAnswer("druhá")});
    ASSERT_FALSE(AppendQueuedGameLogs());
    EXPECT_FALSE(HasQueuedGameLogs());
    // A power cut left half a row at the end.
    ASSERT_FALSE(os::AppendWhole(HdDir + kGamesLogName, kRow.substr(0, 50)));
    QueueGameLog(AGame(kId2), {});
    ASSERT_FALSE(AppendQueuedGameLogs());

    GamesLog games = *ReadGamesLog(HdDir + kGamesLogName);
    EXPECT_EQ(games.Rows, (std::vector<GameRow>{AGame(), AGame(kId2)}));
    EXPECT_EQ(games.Skipped, 1u);
    std::string text = *os::ReadWholeFile(HdDir + kGamesLogName);
    EXPECT_EQ(text.find(kGamesLogHeader), 0u);
    EXPECT_EQ(text.find(kGamesLogHeader, 1), std::string::npos);
    AnswersLog answers = *ReadAnswersLog(HdDir + kAnswersLogName);
    EXPECT_EQ(answers.Rows.size(), 2u);
    EXPECT_EQ(answers.Skipped, 0u);
}

TEST(GameLog, RowsThatCannotBeAppendedWaitForTheNextTime) {
    TTempDir dir;
    HdDir = dir.Path() + "/";
    ForgetQueuedGameLogs();
    ASSERT_TRUE(os::MakeDirectories(HdDir + kAnswersLogName)); // odpovede.csv cannot be a file
    QueueGameLog(AGame(), {AnAnswer()});
    EXPECT_TRUE(AppendQueuedGameLogs());
    EXPECT_TRUE(HasQueuedGameLogs());
    ASSERT_EQ(ReadGamesLog(HdDir + kGamesLogName)->Rows.size(), 1u);

    std::filesystem::remove(HdDir + kAnswersLogName);
    QueueGameLog(AGame(kId2), {AnAnswer()});
    ASSERT_FALSE(AppendQueuedGameLogs());
    EXPECT_EQ(ReadGamesLog(HdDir + kGamesLogName)->Rows.size(), 2u)
        << "hry.csv took each game once";
    EXPECT_EQ(ReadAnswersLog(HdDir + kAnswersLogName)->Rows.size(), 2u);
}

TEST(GameLog, AMissingLogIsEmptyAnUnreadableOneIsNothing) {
    TTempDir dir;
    EXPECT_TRUE(ReadGamesLog(dir.Path() + "/hry.csv")->Rows.empty());
    ASSERT_TRUE(os::MakeDirectories(dir.Path() + "/odpovede.csv"));
    EXPECT_FALSE(ReadAnswersLog(dir.Path() + "/odpovede.csv"));
}
