#include "OpenMistakes.h"
#include "Os.h"
#include "Settings.h"
#include "TestInstall.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

std::string Key(char c) {
    return std::string(16, c);
}
std::string Id(int n) {
    std::string hex = std::to_string(n);
    return std::string(32 - hex.size(), 'a') + hex;
}

std::vector<std::string> Sorted(std::vector<std::string> v) {
    std::sort(v.begin(), v.end());
    return v;
}

} // namespace

TEST(OpenMistakes, TheRuleOverAnswerHistories) {
    // One item's answers, a game each: w wrong, r right.
    struct Case {
        const char* history;
        bool inBank;
        bool open;
    } cases[] = {
        {"w", true, true},
        {"wr", true, true},
        {"wrr", true, false},
        {"wrwrr", true, false},
        {"wrwr", true, true}, // the wrong answer again started the count
                              // over
        {"wrrw", true, true}, // learnt, then missed again
        {"rr", true, false},  // never wrong
        {"w", false, false},  // no longer in the bank
        {"wrr", false, false},
    };
    for (const Case& c : cases) {
        std::vector<std::vector<AnswerRow>> games;
        for (const char* h = c.history; *h; ++h)
            games.push_back({{Id(int(games.size())), Key('a'), "x", *h == 'r', ""}});
        std::unordered_set<std::string> bank = {Key('b')};
        if (c.inBank) bank.insert(Key('a'));
        EXPECT_EQ(OpenMistakeKeys(games, bank),
                  c.open ? std::vector<std::string>{Key('a')} : std::vector<std::string>{})
            << c.history << (c.inBank ? "" : " (removed)");
    }
}

TEST(OpenMistakes, TwoRightAnswersMustBeInTwoGames) {
    // An item the game held twice counts once, its wrong answer over its right one.
    std::vector<std::vector<AnswerRow>> games = {
        {{Id(1), Key('a'), "", false, ""}},
        {{Id(2), Key('a'), "", true, ""}, {Id(2), Key('a'), "", true, ""}},
        {{Id(3), Key('b'), "", true, ""}, {Id(3), Key('b'), "", false, ""}},
    };
    EXPECT_EQ(Sorted(OpenMistakeKeys(games, {Key('a'), Key('b')})),
              (std::vector<std::string>{Key('a'), Key('b')}));
}

TEST(OpenMistakes, BankItemsAreKeyedByTheirRecords) {
    const LineList statements = {"1 Pravda", "", "x", "0 Nepravda"};
    std::vector<BankItem> items = BankItems(statements, 'r');
    ASSERT_EQ(items.size(), 2u) << "a line that is no statement is no item";
    EXPECT_EQ(items[0].Item, 0);
    EXPECT_EQ(items[0].Key, ItemKey("1 Pravda\r\n"));
    EXPECT_EQ(items[1].Item, 3);

    const LineList tests = {"Q1", "a", "b", "c", "Q2", "a", "b", "c", "cut"};
    items = BankItems(tests, 't');
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[1].Item, 1);
    EXPECT_EQ(items[1].Key, ItemKey("Q2\r\na\r\nb\r\nc\r\n"));
}

namespace {

struct Logs : testing::Test {
    TTempDir dir;
    std::string cacheBefore;
    std::unordered_set<std::string> bank = {Key('a'), Key('b'), Key('c'), Key('d')};

    void SetUp() override {
        HdDir = dir.Path() + "/";
        cacheBefore = os::Env("XDG_CACHE_HOME");
        setenv("XDG_CACHE_HOME", (dir.Path() + "/cache").c_str(), 1);
    }
    void TearDown() override {
        if (cacheBefore.empty())
            unsetenv("XDG_CACHE_HOME");
        else
            setenv("XDG_CACHE_HOME", cacheBefore.c_str(), 1);
    }

    int games = 0;
    // A game of `pupil` in 3-12, kind r unless told, with items and answers.
    void Play(const std::string& pupil, std::vector<std::pair<char, bool>> items,
              std::string topic = "3-12", char kind = 'r') {
        GameRow g;
        g.Game = Id(++games);
        g.Time = "2026-03-05T09:41:07+01:00";
        g.Name = g.Pupil = pupil;
        g.Topic = topic;
        g.Kind = kind;
        std::vector<AnswerRow> answers;
        for (auto [item, right] : items) {
            answers.push_back({g.Game, Key(item), "Výrok, \"text\"", right, "áno"});
            (right ? g.Right : g.Wrong)++;
        }
        g.Count = g.Right + g.Wrong;
        g.Grade = 3;
        QueueGameLog(g, answers);
        ASSERT_FALSE(AppendQueuedGameLogs());
    }
    std::vector<std::string> Jana() {
        return Sorted(FindOpenMistakes("jana novakova", "3-12", 'r', bank));
    }
};

} // namespace

TEST_F(Logs, OnlyThePupilsGamesInTheTopicAndKindCount) {
    EXPECT_EQ(Jana(), std::vector<std::string>{}) << "no log yet";
    Play("jana novakova", {{'a', false}, {'b', false}, {'c', true}});
    Play("jana novakova ml", {{'c', false}});           // another pupil, her name inside
    Play("\"jana novakova\"", {{'c', false}});          // quoted in the log
    Play("jana novakova", {{'d', false}}, "3-1");       // another topic
    Play("jana novakova", {{'d', false}}, "3-12", 's'); // another kind
    Play("jana novakova", {{'a', true}, {'b', true}});
    EXPECT_EQ(Jana(), (std::vector<std::string>{Key('a'), Key('b')}));
    EXPECT_EQ(FindOpenMistakes("jana novakova ml", "3-12", 'r', bank),
              std::vector<std::string>{Key('c')});

    // Extended by what is appended since.
    Play("jana novakova", {{'a', true}, {'b', false}});
    EXPECT_EQ(Jana(), std::vector<std::string>{Key('b')});
    EXPECT_EQ(FindOpenMistakes("", "3-12", 'r', bank), std::vector<std::string>{})
        << "a name that folds to nothing";
}

TEST_F(Logs, AnIndexThatDoesNotMatchTheLogIsRebuilt) {
    auto others = [&] {
        for (int i = 0; i < 40; ++i)
            Play("peter", {{'a', false}, {'b', true}});
    };
    others();
    Play("jana novakova", {{'a', false}, {'b', false}});
    Play("jana novakova", {{'a', true}, {'c', true}});
    others();
    ASSERT_EQ(Jana(), (std::vector<std::string>{Key('a'), Key('b')}));
    const std::string answers = HdDir + kAnswersLogName;
    const std::string text = *os::ReadWholeFile(answers);

    // Rewritten to the same length with her two games' rows swapped (as a
    // tool that rewrites the log might): the first and last bytes are the
    // same, but the offsets the index holds lead to the other game's rows.
    AnswersLog read = ParseAnswersLog(text);
    ASSERT_EQ(read.Rows.size(), 164u);
    std::swap_ranges(read.Rows.begin() + 80, read.Rows.begin() + 82, read.Rows.begin() + 82);
    std::string swapped = AnswersLogText(read.Rows);
    ASSERT_EQ(swapped.size(), text.size());
    ASSERT_NE(swapped, text);
    ASSERT_FALSE(os::WriteFileAtomic(answers, swapped));
    Play("jana novakova", {{'a', true}});
    EXPECT_EQ(Jana(), std::vector<std::string>{Key('b')});

    // A damaged index file.
    for (const auto& entry : std::filesystem::directory_iterator(dir.Path() + "/cache/orvalda")) {
        std::string idx = *os::ReadWholeFile(entry.path());
        idx[idx.size() / 2] ^= 0x55;
        ASSERT_FALSE(os::WriteFileAtomic(entry.path(), idx));
    }
    EXPECT_EQ(Jana(), std::vector<std::string>{Key('b')});

    // A shorter log than the index knew.
    ASSERT_FALSE(os::WriteFileAtomic(answers, AnswersLogText({})));
    EXPECT_EQ(Jana(), std::vector<std::string>{});
}

TEST_F(Logs, ALogThatIsNoLogGivesNone) {
    Play("jana novakova", {{'a', false}});
    const std::string games = *os::ReadWholeFile(HdDir + kGamesLogName);
    const std::string answers = *os::ReadWholeFile(HdDir + kAnswersLogName);
    std::string noise(4096, '\0');
    for (size_t i = 0; i < noise.size(); ++i)
        noise[i] = static_cast<char>(i * 7919 % 251);
    struct Case {
        const char* what;
        std::string games, answers;
    } cases[] = {
        {"hry.csv random bytes", noise + games, answers},
        {"odpovede.csv random bytes", games, noise + answers},
        {"odpovede.csv empty", games, ""},
    };
    for (const Case& c : cases) {
        ASSERT_FALSE(os::WriteFileAtomic(HdDir + kGamesLogName, c.games));
        ASSERT_FALSE(os::WriteFileAtomic(HdDir + kAnswersLogName, c.answers));
        EXPECT_EQ(Jana(), std::vector<std::string>{}) << c.what;
    }
}

TEST_F(Logs, ALockHeldPastItsLimitGivesNone) {
    Play("jana novakova", {{'a', false}});
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    pid_t child = fork();
    if (child == 0) {
        os::FileLock lock = LockDataDirectory();
        if (write(ready[1], "x", 1) != 1) _exit(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(2 * kDataLockWaitMs));
        _exit(0);
    }
    char c;
    ASSERT_EQ(read(ready[0], &c, 1), 1);
    EXPECT_EQ(Jana(), std::vector<std::string>{});
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    close(ready[0]);
    close(ready[1]);
    EXPECT_EQ(Jana(), std::vector<std::string>{Key('a')});
}

namespace {

// Waits for the background refresh of the index (bounded: a hang fails).
bool RefreshEnds() {
    for (int i = 0; i < 10000 && MistakesIndexBusy(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return !MistakesIndexBusy();
}

} // namespace

// The setup screen's look-up never builds the index itself beyond its limit:
// it says "not yet", the index is brought up to date in the background from
// the log as it stood, and the answer comes once it is ready.
TEST_F(Logs, OnTheScreensPathTheIndexComesFromTheBackground) {
    auto jana = [&](uint64_t limit) {
        auto found = FindOpenMistakesAtOnce("jana novakova", "3-12", 'r', bank, limit);
        return found ? std::optional(Sorted(*found)) : std::nullopt;
    };
    for (int i = 0; i < 20; ++i)
        Play("peter", {{'a', false}, {'b', true}});
    EXPECT_EQ(jana(0), std::vector<std::string>{}) << "no games of hers: no index needed";
    Play("jana novakova", {{'a', false}, {'b', false}});
    EXPECT_EQ(jana(0), std::nullopt) << "no index yet";
    // A game appended while the index is built is not in it, and not lost.
    Play("jana novakova", {{'a', true}, {'c', false}});
    ASSERT_TRUE(RefreshEnds());
    const std::string cache = dir.Path() + "/cache/orvalda";
    ASSERT_TRUE(std::filesystem::is_directory(cache));
    for (const auto& entry : std::filesystem::directory_iterator(cache))
        EXPECT_EQ(entry.path().extension(), ".idx") << "written whole, nothing left beside it";
    EXPECT_EQ(jana(kAtOnceBytes), (std::vector<std::string>{Key('a'), Key('b'), Key('c')}));
    ASSERT_TRUE(RefreshEnds());
    EXPECT_EQ(jana(0), (std::vector<std::string>{Key('a'), Key('b'), Key('c')}))
        << "the index is up to date now";

    // A write of the index cut short leaves a temporary file; the next start
    // takes it away.
    std::string index;
    for (const auto& entry : std::filesystem::directory_iterator(cache))
        index = entry.path().string();
    ASSERT_FALSE(os::WriteFileAtomic(index + ".tmp-Ab12Cd", "cut"));
    RefreshMistakesIndex();
    ASSERT_TRUE(RefreshEnds());
    EXPECT_FALSE(os::PathExists(index + ".tmp-Ab12Cd"));
    EXPECT_TRUE(os::PathExists(index));

    // A cache that cannot be written: the index built is used all the same.
    ASSERT_FALSE(os::WriteFileAtomic(dir.Path() + "/file", "x"));
    setenv("XDG_CACHE_HOME", (dir.Path() + "/file/cache").c_str(), 1);
    Play("jana novakova", {{'a', true}, {'b', true}});
    EXPECT_EQ(jana(0), std::nullopt);
    ASSERT_TRUE(RefreshEnds());
    EXPECT_EQ(jana(0), (std::vector<std::string>{Key('b'), Key('c')}));
}
