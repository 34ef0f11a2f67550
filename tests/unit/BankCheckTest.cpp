#include "BankCheck.h"
#include "Selection.h"
#include "TestInstall.h"

#include <gtest/gtest.h>

namespace {

// A bank with every topic, each section made by `lines`.
LineList FullBank(const std::function<LineList(int, int)>& lines) {
    LineList bank;
    for (int era = 1; era <= kEraCount; ++era)
        for (int t = 1; t <= EraTopicCount[era]; ++t) {
            bank.push_back(BankHeader(era, t));
            auto s = lines(era, t);
            bank.insert(bank.end(), s.begin(), s.end());
        }
    return bank;
}

LineList Statements(int n) {
    LineList s;
    for (int i = 0; i < n; ++i) s.push_back((i % 2 ? "1 " : "0 ") + std::to_string(i));
    return s;
}

bool Mentions(const std::vector<std::string>& faults, const std::string& text) {
    for (const auto& f : faults)
        if (f.find(text) != std::string::npos) return true;
    return false;
}

} // namespace

TEST(BankCheck, SoundBankPasses) {
    EXPECT_TRUE(CheckBank(FullBank([](int, int) { return Statements(20); }), BankKind::Spr, "").empty());
}

TEST(BankCheck, FindsEveryKindOfFault) {
    LineList bank = FullBank([](int era, int t) {
        if (era == 1 && t == 1) return Statements(19); // short of a full game
        if (era == 1 && t == 2) {
            LineList s = Statements(20);
            s.push_back("");
            s.push_back("bez číslice");
            s.push_back("a [poznámka]");
            return s;
        }
        return Statements(20);
    });
    bank.erase(std::find(bank.begin(), bank.end(), "[6-7]"), bank.end()); // a missing topic
    bank.insert(bank.begin(), "stray text");
    auto faults = CheckBank(bank, BankKind::Spr, "");
    EXPECT_TRUE(Mentions(faults, "[1-1]") && Mentions(faults, "len 19"));
    EXPECT_TRUE(Mentions(faults, "číslicou"));
    EXPECT_TRUE(Mentions(faults, "prázdny riadok"));
    EXPECT_TRUE(Mentions(faults, "\"[\""));
    EXPECT_TRUE(Mentions(faults, "chýba sekcia [6-7]"));
    EXPECT_TRUE(Mentions(faults, "pred prvou hlavičkou"));
}

TEST(BankCheck, KindSpecificFormats) {
    auto pairs = FullBank([](int, int) {
        LineList s;
        for (int i = 0; i < 20; ++i) s.push_back("t" + std::to_string(i) + "|p");
        s.push_back("no bar");
        return s;
    });
    EXPECT_TRUE(Mentions(CheckBank(pairs, BankKind::Spoj, ""), "\"|\""));

    auto test = FullBank([](int, int) { return LineList(4 * 20 + 2, "x"); });
    auto faults = CheckBank(test, BankKind::Test, "");
    EXPECT_TRUE(Mentions(faults, "celú úlohu"));
    EXPECT_FALSE(Mentions(faults, "len "));

    TTempDir cd;
    cd.Write("BMP/foto/Ok.JPG", "x");
    auto pictures = FullBank([](int, int) {
        LineList s;
        for (int i = 0; i < 20; ++i) s.insert(s.end(), {"q", "r", "w", "w", i ? "ok.jpg" : "missing.jpg"});
        return s;
    });
    faults = CheckBank(pictures, BankKind::Obr, cd.Path());
    EXPECT_EQ(faults.size(), 24u) << "one missing photograph per topic";
    EXPECT_TRUE(Mentions(faults, "missing.jpg"));
}

TEST(BankCheck, ResultsTable) {
    LineList tab = {"[3-2-s]", "Ziak|9|1|1"};
    for (int i = 0; i < 9; ++i) tab.push_back(" |0|0|0");
    EXPECT_TRUE(CheckBank(tab, BankKind::Tab, "").empty());
    tab[2] = "broken";
    tab.push_back("[9-9-t]");
    tab.push_back("[99999999999-1-t]");
    auto faults = CheckBank(tab, BankKind::Tab, "");
    EXPECT_TRUE(Mentions(faults, "meno|správne"));
    EXPECT_TRUE(Mentions(faults, "nepatrí žiadnej téme"));
    EXPECT_TRUE(Mentions(faults, "[99999999999-1-t] nepatrí")) << "a number too long for an int";
}
