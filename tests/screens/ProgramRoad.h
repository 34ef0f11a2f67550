#pragma once
// The program's screens on one fresh installation for the whole suite, and the
// road a pupil takes to a game: a topic on the menu, then kind, count and name
// on the setup screen. Clicks land in the middle of the controls as the layout
// tables place them.
#include "ScreenTest.h"

#include "DataFiles.h"
#include "GameKinds.h"
#include "GameLog.h"
#include "Layouts.h"
#include "Settings.h"
#include "UProgram.h"
#include "UScreenCursors.h"
#include "USelect.h"
#include "USetup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace road {

// Created once, then only shown and hidden, as the program has its screens.
struct Program {
    TTestInstallation install;
    Program() {
        Enter();
        LoadCursors();
        LoadDataFiles();
        CreateScreens();
    }
    // The settings of this installation, as the program read them at its
    // start: other tests of the process point them elsewhere.
    void Enter() {
        install.Activate();
        EXPECT_TRUE(LoadSettings());
        SetSoundFiles();
    }
};

inline Program& TheProgram() {
    static Program program;
    return program;
}

inline void ClickOn(const Box& box) {
    tk::test::Click(box.CenterX(), box.CenterY());
}
inline void PressOn(const Box& box) {
    tk::test::Press(box.CenterX(), box.CenterY());
    tk::test::Release(box.CenterX(), box.CenterY());
}

struct Road : testing::Test {
    void SetUp() override {
        TheProgram().Enter();
        for (TForm* f : std::vector<TForm*>(Application->VisibleForms()))
            f->Hide();
        wndSelect->Show();
        tk::MessageLog().clear();
        tk::test::Idle();
    }

    static void ChooseTopic(int era, int topic) {
        ClickOn(Layout::Menu::Era(era));
        tk::test::Click(Layout::Menu::TopicLeft + Layout::Menu::TopicWidth / 2,
                        Layout::Menu::TopicTops[era][topic - 1] + 10);
    }
    static void Name(const std::string& utf8) {
        ClickOn(Layout::Setup::edJmeno);
        tk::test::Type(utf8);
    }
    static void Count(int n) { ClickOn(Layout::Setup::Count(n)); }
    static void Kind(int kind) {
        const auto& tile = FindKind(kind)->Tile;
        ClickOn({tile.Left, tile.Top, Layout::Setup::TileWidth, Layout::Setup::TileHeight});
    }
    static void Continue() { ClickOn(Layout::Frame::Pokr); }
    static void Print() { ClickOn(Layout::Setup::Tisk); }
    // The header buttons act at the press.
    static void Evaluate() { PressOn(Layout::Frame::ibKont); }
    static void NewItems() { PressOn(Layout::Frame::ibNove); }
    static void OpenTable() { PressOn(Layout::Frame::ibTab); }
    static void Back() { ClickOn(Layout::Frame::ibZpet); }

    // The whole road from the menu: topic, kind, count, name, continue.
    static void StartGame(int era, int topic, int kind, int count, const std::string& name) {
        ChooseTopic(era, topic);
        Kind(kind);
        Count(count);
        Name(name);
        Continue();
    }

    static std::vector<std::string> Messages() {
        std::vector<std::string> texts;
        for (const auto& m : tk::MessageLog())
            texts.push_back(m.text);
        return texts;
    }
};

// The game log's rows of the last game played, read back from the data directory.
struct LoggedGame {
    GameRow Game;
    std::vector<AnswerRow> Answers;
};
inline LoggedGame LastLoggedGame() {
    LoggedGame last;
    auto games = ReadGamesLog(HdDir + kGamesLogName);
    auto answers = ReadAnswersLog(HdDir + kAnswersLogName);
    EXPECT_TRUE(games && answers && games->Skipped == 0 && answers->Skipped == 0);
    if (!games || games->Rows.empty() || !answers) return last;
    last.Game = games->Rows.back();
    for (const AnswerRow& a : answers->Rows)
        if (a.Game == last.Game.Game) last.Answers.push_back(a);
    return last;
}

// Whether `key` is the key of `lines` consecutive lines of the bank: the
// item's record as it stands there.
inline bool KeyOfBankRecord(const std::string& key, const LineList& bank, size_t lines) {
    for (size_t i = 0; i + lines <= bank.size(); ++i)
        if (ItemKey(JoinLines(LineList(bank.begin() + i, bank.begin() + i + lines))) == key)
            return true;
    return false;
}

} // namespace road
