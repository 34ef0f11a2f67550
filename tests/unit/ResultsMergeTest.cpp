// Several copies of the program on one data directory, and writes cut short:
// no result, table, report record or row of the game log is lost or cut in half.
#include "DataFiles.h"
#include "GameLog.h"
#include "Grades.h"
#include "Os.h"
#include "Report.h"
#include "ResultsStore.h"
#include "Selection.h"
#include "Settings.h"
#include "TestInstall.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <functional>
#include <set>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

// A second copy of the program: a child process with its own memory that
// runs its steps one at a time, when the test says so.
class OtherCopy {
  public:
    explicit OtherCopy(std::vector<std::function<void()>> steps) {
        if (::pipe(go_) != 0 || ::pipe(done_) != 0) std::abort();
        pid_ = ::fork();
        if (pid_ == 0) {
            for (auto& step : steps) {
                char c;
                if (::read(go_[0], &c, 1) != 1) ::_exit(1);
                step();
                if (::write(done_[1], "x", 1) != 1) ::_exit(1);
            }
            ::_exit(0);
        }
    }
    // Runs the next step and waits for it.
    void Step() {
        char c = 'x';
        ASSERT_EQ(::write(go_[1], &c, 1), 1);
        ASSERT_EQ(::read(done_[0], &c, 1), 1);
    }
    // Lets the next step start without waiting for it.
    void Start() {
        char c = 'x';
        ASSERT_EQ(::write(go_[1], &c, 1), 1);
    }
    void Wait() {
        char c;
        ASSERT_EQ(::read(done_[0], &c, 1), 1);
    }
    ~OtherCopy() {
        for (int fd : {go_[0], go_[1], done_[0], done_[1]})
            ::close(fd);
        int status = 0;
        ::waitpid(pid_, &status, 0);
    }

  private:
    pid_t pid_ = -1;
    int go_[2]{}, done_[2]{};
};

struct Merge : testing::Test {
    TTempDir dir;
    TResultsStore store;
    void SetUp() override {
        HdDir = dir.Path() + "/";
        ForgetUnsavedResults();
        EraNo = 3, TopicInEra = 2, TopicNo = 7, GameKind = 2;
        ParseGrades("90|100|\n75|89|\n50|74|\n30|49|\n0|29|\n");
    }
    static void WriteTab(const LineList& lines) {
        ASSERT_FALSE(WriteDataFile(HdDir + "tab.dat", lines));
    }
    static LineList Tab() {
        return ReadDataFile(HdDir + "tab.dat").value_or(LineList{"(unreadable)"});
    }
    // The names of the section [3-2-s] in tab.dat, in rank order.
    static std::vector<std::string> NamesOnDisk() {
        LineList lines = Tab();
        auto h = std::find(lines.begin(), lines.end(), "[3-2-s]");
        std::vector<std::string> names;
        for (auto it = h;
             h != lines.end() && ++it != lines.end() && it->find('[') == std::string::npos;)
            names.push_back(it->substr(0, it->find('|')));
        return names;
    }
    static void Enter(TResultsStore& s, const std::string& name, int right, int wrong) {
        PlayerName = name;
        RightCount = static_cast<uint8_t>(right);
        WrongCount = static_cast<uint8_t>(wrong);
        PlayedItems.clear();
        for (int i = 0; i < right + wrong; ++i)
            PlayedItems.push_back({name + "-" + std::to_string(i) + "\r\n",
                                   "Otazka " + std::to_string(i), i < right, "odpoved"});
        s.AddResult();
    }
    static size_t ReportRecords() {
        std::string report = os::ReadWholeFile(HdDir + "Vysledky.dat").value_or("");
        size_t n = 0;
        for (size_t at = 0;
             (at = report.find(std::string(75, '=') + "\r\n", at)) != std::string::npos; at += 77)
            ++n;
        return n;
    }
};

LineList Section(const std::string& header, const std::vector<std::string>& rows) {
    LineList s{header};
    s.insert(s.end(), rows.begin(), rows.end());
    while (s.size() < 11)
        s.push_back(" |0|0|0");
    return s;
}

} // namespace

TEST_F(Merge, TwoCopiesInterleavedKeepEveryResultRankedInTenRows) {
    // Seven results; the table has room for three more before the worst go.
    WriteTab(Section("[3-2-s]", {"P1|10|0|1", "P2|9|1|1", "P3|8|2|2", "P4|6|4|3", "P5|5|5|3",
                                 "P6|3|7|4", "P7|2|8|5"}));
    TabData = Tab();
    TResultsStore other;
    OtherCopy b({
        [&] {
            TabData = Tab();
            other.TakeSection();
            Enter(other, "B1", 9, 1);
        },
        [&] { other.CloseTable(); },
        [&] {
            other.TakeSection();
            Enter(other, "B2", 4, 6);
            other.CloseTable();
        },
    });

    store.TakeSection();
    Enter(store, "A1", 7, 3); // grade 3 with 7 right: above P4
    b.Step();                 // B finishes a game while A's table is open
    ASSERT_FALSE(store.CloseTable());
    b.Step();
    store.TakeSection();
    EXPECT_EQ(store.TableRows[3].Name, "B1") << "a table that opens shows the other copy's result";
    Enter(store, "A2", 8, 2); // grade 2, 8 right: equal to P3, so below it
    ASSERT_FALSE(store.CloseTable());
    b.Step(); // B2, grade 4 with 4 right: above P6, pushes P7 out

    EXPECT_EQ(NamesOnDisk(), (std::vector<std::string>{"P1", "P2", "B1", "P3", "A2", "A1", "P4",
                                                       "P5", "B2", "P6"}));
    EXPECT_EQ(ReportRecords(), 4u) << "every game has its record";
    std::string report = *os::ReadWholeFile(HdDir + "Vysledky.dat");
    for (const char* name : {"A1", "A2", "B1", "B2"})
        EXPECT_NE(report.find(std::string("Meno: ") + name + " "), std::string::npos) << name;
    // The log holds every game once, with its own items under its own id.
    GamesLog games = *ReadGamesLog(HdDir + kGamesLogName);
    AnswersLog answers = *ReadAnswersLog(HdDir + kAnswersLogName);
    EXPECT_EQ(games.Skipped + answers.Skipped, 0u);
    ASSERT_EQ(games.Rows.size(), 4u);
    std::set<std::string> ids;
    for (const GameRow& g : games.Rows) {
        ids.insert(g.Game);
        size_t items = 0;
        for (const AnswerRow& a : answers.Rows)
            items += a.Game == g.Game &&
                     a.Item == ItemKey(g.Name + "-" + std::to_string(items) + "\r\n");
        EXPECT_EQ(items, static_cast<size_t>(g.Count)) << g.Name;
        EXPECT_EQ(g.Topic, "3-2");
        EXPECT_EQ(g.Kind, 's');
    }
    EXPECT_EQ(ids.size(), 4u);
    EXPECT_EQ(answers.Rows.size(), 40u);
    // A copy that ends now writes the tables as they stand, and loses no one.
    ASSERT_FALSE(SaveResults().TabError);
    EXPECT_EQ(NamesOnDisk().size(), 10u);
    EXPECT_EQ(NamesOnDisk()[2], "B1");
}

TEST_F(Merge, EndingWithATableOpenKeepsThatTable) {
    WriteTab(Section("[3-2-s]", {"Ziak|9|1|1"}));
    TabData = Tab();
    store.TakeSection(); // the table is open: its section is out of TabData
    ASSERT_EQ(store.TableRows[1].Name, "Ziak");
    SaveOutcome saved = SaveResults(); // the program ends (SIGTERM, the window closed)
    ASSERT_FALSE(saved.TabError);
    EXPECT_EQ(NamesOnDisk()[0], "Ziak");
}

TEST_F(Merge, AFinishedGameIsOnDiskBeforeItsTableCloses) {
    WriteTab({});
    TabData = {};
    store.TakeSection();
    Enter(store, "Rychly", 5, 0);
    EXPECT_FALSE(store.SaveError);
    EXPECT_EQ(NamesOnDisk()[0], "Rychly") << "a kill while the table is shown loses nothing";
    EXPECT_EQ(ReportRecords(), 1u);
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(dir.Path(), ec))
        EXPECT_EQ(e.path().filename().string().find(".tmp-"), std::string::npos) << e.path();
}

TEST_F(Merge, ALockHeldTooLongFailsTheWriteAndTheResultWaitsForTheNext) {
    WriteTab({});
    TabData = {};
    OtherCopy holder({[] {
        os::FileLock lock = LockDataDirectory();
        // Held past both waits of the other copy (the table opening, the
        // result written): a dead mount, a stuck copy.
        std::this_thread::sleep_for(std::chrono::milliseconds(2 * kDataLockWaitMs + 1000));
    }});
    holder.Start();
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    auto start = std::chrono::steady_clock::now();
    store.TakeSection();
    Enter(store, "Cakajuci", 9, 1);
    auto waited = std::chrono::steady_clock::now() - start;
    EXPECT_TRUE(store.SaveError);
    EXPECT_TRUE(store.ReportError);
    EXPECT_LT(waited, std::chrono::milliseconds(3 * kDataLockWaitMs)) << "nothing hangs";
    EXPECT_EQ(store.TableRows[1].Name, "Cakajuci") << "the pupil still sees the result";
    EXPECT_TRUE(HasUnsavedResults());
    holder.Wait();
    EXPECT_FALSE(store.CloseTable()) << "the next write takes the waiting result";
    EXPECT_EQ(NamesOnDisk()[0], "Cakajuci");
    EXPECT_EQ(ReportRecords(), 1u);
    EXPECT_FALSE(HasUnsavedResults());
    EXPECT_EQ(ReadGamesLog(HdDir + kGamesLogName)->Rows.size(), 1u) << "the log rows waited too";
    EXPECT_EQ(ReadAnswersLog(HdDir + kAnswersLogName)->Rows.size(), 10u);
}

TEST_F(Merge, ADamagedTableIsKeptBesideOnceAndWhatReadsIsCarriedOn) {
    LineList good = Section("[3-2-s]", {"Ziak|9|1|1", "Druhy|5|5|3"});
    LineList more = Section("[1-1-t]", {"Iny|5|0|1"});
    good.insert(good.end(), more.begin(), more.end());
    std::string bytes = JoinLines(good);
    bytes.resize(bytes.size() - 40); // cut short, as by a full disk
    ScrambleStream(bytes);
    ASSERT_FALSE(os::WriteFileAtomic(HdDir + "tab.dat", bytes));
    TabData = Tab();

    store.TakeSection();
    Enter(store, "Novy", 10, 0);
    ASSERT_FALSE(store.SaveError);
    ASSERT_FALSE(store.KeptDamaged.empty());
    EXPECT_EQ(store.KeptDamaged.rfind("tab.dat.poskodeny-", 0), 0u) << store.KeptDamaged;
    EXPECT_EQ(os::ReadWholeFile(HdDir + store.KeptDamaged), bytes)
        << "the damaged file is kept byte for byte";
    EXPECT_EQ(NamesOnDisk(), (std::vector<std::string>{"Novy", "Ziak", "Druhy", " ", " ", " ", " ",
                                                       " ", " ", " "}));
    LineList now = Tab();
    EXPECT_TRUE(TabTextIsClean(JoinLines(now)));
    auto t = std::find(now.begin(), now.end(), "[1-1-t]");
    ASSERT_NE(t, now.end());
    EXPECT_EQ(*(t + 1), "Iny|5|0|1") << "the cut section keeps what could be read";

    Enter(store, "Dalsi", 9, 1);
    EXPECT_TRUE(store.KeptDamaged.empty()) << "the pupil is told once";
    size_t kept = 0;
    for (const auto& e : std::filesystem::directory_iterator(dir.Path()))
        kept += e.path().filename().string().rfind("tab.dat.poskodeny-", 0) == 0;
    EXPECT_EQ(kept, 1u);
}

TEST_F(Merge, WhatReadsCleanly) {
    auto text = [](const LineList& l) { return JoinLines(l); };
    LineList ok = Section("[3-2-s]", {"Ziak|9|1|1"});
    struct Case {
        std::string text;
        bool clean;
    } cases[] = {
        {"", true},
        {text(ok), true},
        {text(ok).substr(0, text(ok).size() - 3), false},   // cut inside a line
        {text(LineList(ok.begin(), ok.end() - 1)), false},  // a row short
        {text(ok) + "stray line\r\n", false},               // a line outside any section
        {text(Section("[9-9-s]", {})), false},              // a header the program never writes
        {text(Section("[3-2-s]", {"Ziak|09|1|1"})), false}, // a row the program never writes
        {std::string("\x8a\x01\xfe[3-2-s]\r\n"), false},    // random bytes
        {text(ok) + std::string("\0\0", 2), false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TabTextIsClean(c.text), c.clean) << c.text;
}

TEST_F(Merge, LeftoverTemporaryFilesGoAtTheNextStart) {
    for (const char* name : {"tab.dat.tmp-a1b2c3", "tab.dat.tmp-zzzzzz", "tab.dat", "Vysledky.dat",
                             "tab.dat.poskodeny-2024-01-01"})
        ASSERT_FALSE(os::WriteFileAtomic(HdDir + name, "x"));
    RemoveLeftoverTempFiles();
    std::vector<std::string> left;
    for (const auto& e : std::filesystem::directory_iterator(dir.Path()))
        left.push_back(e.path().filename());
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string>{"Vysledky.dat", "tab.dat",
                                              "tab.dat.poskodeny-2024-01-01", kDataLockName}));
}

TEST_F(Merge, AReportRecordOnAFullDiskIsWholeOrNothing) {
    const std::string before = "Meno: earlier record\r\n";
    ASSERT_FALSE(os::WriteFileAtomic(HdDir + "Vysledky.dat", before));
    // A child whose files may not grow past a few more bytes: a full disk.
    pid_t pid = ::fork();
    if (pid == 0) {
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit{static_cast<rlim_t>(before.size() + 40), RLIM_INFINITY};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        PlayerName = "Plny disk";
        bool failed = AppendReport(3, 0).has_value();
        ::_exit(failed ? 0 : 1);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the short write is reported";
    EXPECT_EQ(os::ReadWholeFile(HdDir + "Vysledky.dat"), before) << "no half record is left";
}

TEST_F(Merge, ALogThatCannotGrowNeverStopsTheGameAndItsRowsWait) {
    WriteTab({});
    TabData = {};
    // A child whose files may not grow past 600 bytes: tab.dat, the report
    // record and the game's row fit, its twenty answers do not.
    pid_t pid = ::fork();
    if (pid == 0) {
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit{600, RLIM_INFINITY};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        store.TakeSection();
        Enter(store, "Plny disk", 15, 5);
        int fault = store.SaveError || store.ReportError ? 2 : !store.LogError ? 3 : 0;
        limit.rlim_cur = RLIM_INFINITY; // room again
        ::setrlimit(RLIMIT_FSIZE, &limit);
        if (!fault && (store.CloseTable() || store.LogError)) fault = 4;
        ::_exit(fault);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 0)
        << "2: table or report failed, 3: the log did not, 4: the retry failed";
    EXPECT_EQ(NamesOnDisk()[0], "Plny disk");
    EXPECT_EQ(ReportRecords(), 1u);
    GamesLog games = *ReadGamesLog(HdDir + kGamesLogName);
    AnswersLog answers = *ReadAnswersLog(HdDir + kAnswersLogName);
    EXPECT_EQ(games.Rows.size(), 1u) << "the game's row is not written twice";
    EXPECT_EQ(answers.Rows.size(), 20u);
    EXPECT_EQ(games.Skipped + answers.Skipped, 0u) << "no half row";
    std::string text = *os::ReadWholeFile(HdDir + kAnswersLogName);
    EXPECT_EQ(text.find(kAnswersLogHeader), 0u);
    EXPECT_EQ(text.find(kAnswersLogHeader, 1), std::string::npos);
}
