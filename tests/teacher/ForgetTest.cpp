// Forgetting a pupil: every spelling of the name, tables kept at ten rows,
// a long name cut in the table, copies of the program appending while the
// pupil is forgotten, and a forgetting killed half-way and run again.
#include "Forget.h"
#include "Cp1250.h"
#include "DataFiles.h"
#include "GameLog.h"
#include "Os.h"
#include "Report.h"
#include "ResultsStore.h"
#include "Settings.h"
#include "TestInstall.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <random>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Numbers the games, giving each row made by Game an id of its own within this process.
int gNext = 0;

const std::string kLongName = "Jana Alžbeta Mária Nováková-Horváthová";

// The result is used unchecked, so the text may hold only characters that Windows-1250 has.
std::string Cp(const std::string& utf8) {
    return *Utf8ToCp1250(utf8);
}

GameRow Game(const std::string& name, const std::string& topic = "2-2") {
    GameRow g;
    char id[40];
    std::snprintf(id, sizeof id, "%032x", ++gNext);
    g.Game = id;
    g.Time = "2026-03-05T09:41:07+01:00";
    g.Computer = "ucebna";
    g.Name = name;
    g.Pupil = name;
    g.Topic = topic;
    g.Kind = 's';
    g.Count = 2, g.Right = 1, g.Wrong = 1, g.Grade = 3;
    return g;
}

// Two answers under the game's own id, so the counts of answers expected below are twice those of
// games.
std::vector<AnswerRow> Answers(const GameRow& g) {
    return {{g.Game, ItemKey("a"), "Perikles", true, "štátnik"},
            {g.Game, ItemKey("b"), "Leonidas", false, "Xerxes"}};
}

std::string Report(const std::string& nameUtf8) {
    return ReportRecord(PadRight(*Utf8ToCp1250(nameUtf8), kReportNameWidth), " 5.3.2026", " 9:41",
                        4, 2, 1, 1, 3);
}

std::string Read(const std::string& name) {
    return os::ReadWholeFile(HdDir + name).value_or("<none>");
}

// Fills a table up to ten rows with the row that stands for an empty place.
LineList Table(std::vector<std::string> rows) {
    while (rows.size() < 10)
        rows.push_back(" |0|0|0");
    return rows;
}

struct Forget : testing::Test {
    TTempDir dir;
    void SetUp() override {
        HdDir = dir.Path() + "/";
        // Queued games are kept outside the fixture, so what an earlier test queued must not get
        // into this one's logs.
        ForgetQueuedGameLogs();
    }

    // Jana under three spellings (one too long for a table row), Peter once.
    void WriteClass() {
        // Two games belong to Jana Nováková: neither the order of the names, nor capitals, nor the
        // double space makes another pupil. The long name contains both her names and still
        // belongs to someone else.
        std::vector<GameRow> games = {Game("jana  NOVÁKOVÁ"), Game("Peter Horváth"),
                                      Game("Nováková Jana", "2-3"), Game(kLongName)};
        std::vector<AnswerRow> answers;
        for (const GameRow& g : games)
            for (const AnswerRow& a : Answers(g))
                answers.push_back(a);
        // WriteFileAtomic returns an error text or nothing, so false means that the file was
        // written.
        ASSERT_FALSE(os::WriteFileAtomic(HdDir + kGamesLogName, GamesLogText(games)));
        ASSERT_FALSE(os::WriteFileAtomic(HdDir + kAnswersLogName, AnswersLogText(answers)));
        ASSERT_FALSE(os::WriteFileAtomic(HdDir + "Vysledky.dat", Report("Jana Nováková") +
                                                                     Report("Peter Horváth") +
                                                                     Report(kLongName)));
        // The table keeps the long name cut to 30 characters.
        LineList tab = {"[2-2-s]"};
        for (const std::string& r : Table({Cp("Nováková Jana|9|1|1"), Cp("Peter Horváth|5|5|3"),
                                           TableName(Cp(kLongName)) + "|1|1|3"}))
            tab.push_back(r);
        tab.push_back("[2-3-t]");
        for (const std::string& r : Table({Cp("Jana Nováková|4|1|2")}))
            tab.push_back(r);
        ASSERT_FALSE(WriteDataFile(HdDir + "tab.dat", tab));
    }
};

TEST_F(Forget, EverySpellingGoesAndTheTablesKeepTenRows) {
    WriteClass();
    // Counting comes first, while the data is still there, and has to announce exactly what the
    // forgetting then removes.
    ForgetOutcome counted = CountPupilData("JANA Nováková");
    ForgetOutcome done = ForgetPupil("JANA Nováková");
    ASSERT_FALSE(done.Error) << *done.Error;
    for (const ForgetOutcome* o : {&counted, &done}) {
        EXPECT_EQ(o->Counts.Games, 2u);
        // Two games with two answers each. The two table rows are one from each section.
        EXPECT_EQ(o->Counts.Answers, 4u);
        EXPECT_EQ(o->Counts.ReportRecords, 1u);
        EXPECT_EQ(o->Counts.TableRows, 2u);
    }
    GamesLog games = ParseGamesLog(Read(kGamesLogName));
    ASSERT_EQ(games.Rows.size(), 2u);
    EXPECT_EQ(games.Rows[0].Name, "Peter Horváth");
    EXPECT_EQ(games.Skipped, 0u);
    // Two answers each for Peter and for the long name.
    EXPECT_EQ(ParseAnswersLog(Read(kAnswersLogName)).Rows.size(), 4u);

    auto tab = ReadDataFile(HdDir + "tab.dat");
    ASSERT_TRUE(tab);
    // Two sections, each a heading and ten rows: 2 * 11. The headings are at 0 and 11.
    ASSERT_EQ(tab->size(), 22u);
    // The rows below the removed one move up: Peter from 2 to 1, the long name from 3 to 2, and an
    // empty row fills the table at its end.
    EXPECT_EQ((*tab)[1], Cp("Peter Horváth|5|5|3"));
    EXPECT_EQ((*tab)[2], TableName(Cp(kLongName)) + "|1|1|3")
        << "another pupil, whose name starts alike";
    EXPECT_EQ((*tab)[3], " |0|0|0");
    EXPECT_EQ((*tab)[11], "[2-3-t]");
    EXPECT_EQ((*tab)[12], " |0|0|0");
}

TEST_F(Forget, LongNameCutInTheTableIsFoundByItsFullName) {
    WriteClass();
    // Guards the test itself: the name has 38 characters in Windows-1250, and if it fitted into
    // the table nothing would be cut. It is measured after conversion, since in UTF-8 the accented
    // letters take two bytes.
    ASSERT_GT(Cp(kLongName).size(), kMaxNameInTable);
    ForgetOutcome done = ForgetPupil(kLongName);
    ASSERT_FALSE(done.Error);
    EXPECT_EQ(done.Counts.Games, 1u);
    EXPECT_EQ(done.Counts.ReportRecords, 1u);
    EXPECT_EQ(done.Counts.TableRows, 1u);
    auto tab = ReadDataFile(HdDir + "tab.dat");
    // The other Jana's row has to survive the removal of the longer name.
    EXPECT_EQ(std::count(tab->begin(), tab->end(), Cp("Nováková Jana|9|1|1")), 1);
    EXPECT_EQ(std::count(tab->begin(), tab->end(), TableName(Cp(kLongName)) + "|1|1|3"), 0);
}

// A copy of the program on another computer finishes games while the
// teacher forgets Jana: every one of its rows is kept, none of hers is.
TEST_F(Forget, CopiesAppendingMeanwhileLoseNothing) {
    WriteClass();
    constexpr int kGames = 150;
    pid_t child = ::fork();
    // The child leaves through _exit on both ways out. A normal return would run the destructor of
    // the fixture's directory and delete the files the parent is still working on.
    if (child == 0) {
        for (int i = 0; i < kGames; ++i) {
            GameRow g = Game("Peter Horváth");
            char id[40];
            // The fork copied gNext, so both processes would count on from the same number and
            // give the same ids; the child's start at 100000 to keep them apart.
            std::snprintf(id, sizeof id, "%032x", 100000 + i);
            g.Game = id;
            QueueGameLog(g, Answers(g));
            // Held for one append and released at the end of each round, so the forgettings in the
            // parent get their turn in between.
            os::FileLock lock = LockDataDirectory();
            if (!lock.Held() || AppendQueuedGameLogs()) ::_exit(1);
        }
        ::_exit(0);
    }
    for (int i = 0; i < 20; ++i) {
        // She plays on too, in this copy, between the forgettings.
        GameRow g = Game("Jana Nováková");
        QueueGameLog(g, Answers(g));
        {
            // The block ends the lock before ForgetPupil is called.
            os::FileLock lock = LockDataDirectory();
            ASSERT_TRUE(lock.Held());
            ASSERT_FALSE(AppendQueuedGameLogs());
        }
        ForgetOutcome done = ForgetPupil("Jana Nováková");
        ASSERT_FALSE(done.Error) << *done.Error;
    }
    int status = 0;
    // The logs are read only after the child has ended, when its last row is written.
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // The exit code means something only after a normal exit. A 1 says that the child failed to
    // get the lock or to append.
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    GamesLog games = ParseGamesLog(Read(kGamesLogName));
    AnswersLog answers = ParseAnswersLog(Read(kAnswersLogName));
    EXPECT_EQ(games.Skipped, 0u);
    EXPECT_EQ(answers.Skipped, 0u);
    std::map<std::string, size_t> names;
    for (const GameRow& g : games.Rows)
        ++names[g.Name];
    // Peter has his row from WriteClass and the 150 of the child, 151 in all. Comparing the whole
    // map also shows that no Jana is left under any spelling.
    EXPECT_EQ(names,
              (std::map<std::string, size_t>{{"Peter Horváth", 1 + kGames}, {kLongName, 1}}));
    // Two answers for each of the 152 games left: 304.
    EXPECT_EQ(answers.Rows.size(), 2 * (2u + kGames));
}

// Killed at any moment, a forgetting leaves every file whole, as it was or
// as it should be; run again, it finishes.
TEST_F(Forget, KilledHalfWayAndRunAgain) {
    WriteClass();
    const std::vector<std::string> files = {kGamesLogName, kAnswersLogName, "Vysledky.dat",
                                            "tab.dat"};
    std::map<std::string, std::string> before, after;
    for (const auto& f : files)
        before[f] = Read(f);
    // The kills fall anywhere within the time a whole forgetting takes.
    const auto start = std::chrono::steady_clock::now();
    // This undisturbed run gives both the time to choose the kills from and the contents each
    // later round must end with.
    ASSERT_FALSE(ForgetPupil("Jana Nováková").Error);
    const auto took = std::chrono::duration_cast<std::chrono::microseconds>(
        std::chrono::steady_clock::now() - start);
    for (const auto& f : files)
        after[f] = Read(f);

    // The fixed seed repeats the sequence of delays, but not the point a kill reaches, which
    // depends on the machine. Delays run up to a millisecond past the measured time, so some
    // rounds may finish before the kill.
    std::mt19937 rng(5);
    int cutShort = 0;
    for (int round = 0; round < 25; ++round) {
        // Puts the pupil back, so each round has a whole forgetting to interrupt.
        for (const auto& f : files)
            ASSERT_FALSE(os::WriteFileAtomic(HdDir + f, before[f]));
        pid_t child = ::fork();
        if (child == 0) {
            ForgetPupil("Jana Nováková");
            ::_exit(0);
        }
        ::usleep(rng() % (took.count() + 1000));
        ::kill(child, SIGKILL);
        // Once the child has been waited for it can no longer write, so the files read below stand
        // still.
        int status = 0;
        ::waitpid(child, &status, 0);
        // A file that now has its final contents sets the first flag, one still as it was sets the
        // second. Both set means that the kill fell between the writes of two files.
        bool changed = false, unchanged = false;
        for (const auto& f : files) {
            const std::string now = Read(f);
            EXPECT_TRUE(now == before[f] || now == after[f])
                << f << " is half-written, round " << round;
            (now == after[f] && before[f] != after[f] ? changed : unchanged) = true;
        }
        cutShort += changed && unchanged;
        ForgetOutcome again = ForgetPupil("Jana Nováková");
        ASSERT_FALSE(again.Error);
        for (const auto& f : files)
            EXPECT_EQ(Read(f), after[f]) << f << ", round " << round;
    }
    // Recorded and not checked, because it depends on timing how many kills fall between two
    // files.
    RecordProperty("cut_short_rounds", cutShort);
}

// A line cut short is unreadable; it goes with the pupil whose name it shows
// as whole words, and stays for anyone else.
TEST_F(Forget, LinesCutShortGoOnlyWithTheirPupil) {
    const std::string ema = GameRowLine(Game("Ema")), emanuel = GameRowLine(Game("Emanuel"));
    // Keeps the line up to the comma after the first name, 5 characters from where ",Ema," begins;
    // the fields after it are lost, so the row cannot be parsed.
    const std::string cutEma = ema.substr(0, ema.find(",Ema,") + 5) + "\r\n";
    const std::string cutEmanuel = emanuel.substr(0, emanuel.find(",Emanuel,") + 9) + "\r\n";
    const std::string log = std::string(kGamesLogHeader) + "\r\n" + cutEmanuel + cutEma + ema;
    ASSERT_FALSE(os::WriteFileAtomic(HdDir + kGamesLogName, log));
    // Makes sure that both cut lines really are unreadable; the heading is not counted among them.
    ASSERT_EQ(ParseGamesLog(log).Skipped, 2u);
    ForgetOutcome done = ForgetPupil("EMA");
    ASSERT_FALSE(done.Error);
    EXPECT_EQ(done.Counts.Games, 1u);
    // The whole row counts as a game and the cut one as a damaged line. "EMA" also begins
    // "Emanuel", but not as a whole word, so that line stays.
    EXPECT_EQ(done.Counts.DamagedLines, 1u);
    EXPECT_EQ(Read(kGamesLogName), std::string(kGamesLogHeader) + "\r\n" + cutEmanuel);
}

// A damaged tab.dat is set aside for the teacher, not deleted: the pupil's
// rows and the lines that show the name go from it too, the rest stays. A
// write cut short leaves temporary files of tables: they go.
TEST_F(Forget, DamagedTablesSetAsideLoseThePupilToo) {
    WriteClass();
    // Table files are scrambled on disk. The text comes by value, so the constants below stay
    // readable and can be used again.
    auto onDisk = [](std::string text) {
        ScrambleStream(text);
        return text;
    };
    const std::string peter = Cp("[2-2-s]\r\nPeter Horváth|5|5|3\r\n");
    const std::string longName = TableName(Cp(kLongName)) + "|1|1|3\r\n";
    // Holds Jana twice: in a whole row, and in a last line that lacks its third number and its
    // line end.
    const std::string cut = Cp("[2-2-s]\r\nNováková Jana|9|1|1\r\nPeter Horváth|5|5|3\r\n") +
                            longName + Cp("Jana Nováková|4|1"); // cut inside its row
    const std::string hers = "tab.dat.poskodeny-2026-03-05",
                      others = "tab.dat.poskodeny-2026-03-06";
    const std::string leftover = hers + ".tmp-Ab12Cd";
    ASSERT_FALSE(os::WriteFileAtomic(HdDir + hers, onDisk(cut)));
    ASSERT_FALSE(os::WriteFileAtomic(HdDir + others, onDisk(peter)));
    ASSERT_FALSE(os::WriteFileAtomic(HdDir + leftover, onDisk(cut)));
    ASSERT_FALSE(os::WriteFileAtomic(HdDir + "tab.dat.tmp-Zz99Yy", onDisk(cut)));

    // Her two lines in the set-aside file. The temporary files hold the same text but add nothing
    // to the count.
    EXPECT_EQ(CountPupilData("JANA Nováková").Counts.SetAsideLines, 2u);
    EXPECT_EQ(Read(hers), onDisk(cut)) << "counting writes nothing";
    ForgetOutcome done = ForgetPupil("JANA Nováková");
    ASSERT_FALSE(done.Error) << *done.Error;
    EXPECT_EQ(done.Counts.SetAsideLines, 2u);
    // The heading, Peter and the long name remain, in their order; the cut last line is gone with
    // the whole row.
    EXPECT_EQ(Read(hers), onDisk(peter + longName)) << "another pupil's row stays";
    EXPECT_EQ(Read(others), onDisk(peter));
    EXPECT_FALSE(os::PathExists(HdDir + leftover));
    EXPECT_FALSE(os::PathExists(HdDir + "tab.dat.tmp-Zz99Yy")) << "nor a temporary tab.dat";
}

TEST_F(Forget, UnreadableFileStopsBeforeAnyWrite) {
    WriteClass();
    const std::string games = Read(kGamesLogName);
    // A directory in the place of the file cannot be read as one, even by a user whom file
    // permissions do not stop, and yet the name exists, so it does not pass for a file that was
    // never written.
    ASSERT_EQ(::mkdir((HdDir + "Vysledky.dat.d").c_str(), 0755), 0);
    ::unlink((HdDir + "Vysledky.dat").c_str());
    ASSERT_EQ(::rename((HdDir + "Vysledky.dat.d").c_str(), (HdDir + "Vysledky.dat").c_str()), 0);
    ForgetOutcome done = ForgetPupil("Jana Nováková");
    ASSERT_TRUE(done.Error);
    EXPECT_NE(done.Error->find("Vysledky.dat sa nedá prečítať"), std::string::npos);
    // The games log holds rows of hers, so finding it unchanged shows that the failed read stopped
    // the work before this file was rewritten.
    EXPECT_EQ(Read(kGamesLogName), games);
}

} // namespace
