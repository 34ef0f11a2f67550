// Questions out to a learning platform and a teacher's own questions in:
// what the GIFT and CSV readers make of a file, what the checks refuse, and
// how own items join the banks.
#include "Cp1250.h"
#include "Export.h"
#include "Import.h"
#include "ItemDraw.h"
#include "OwnBanks.h"
#include "Selection.h"
#include "TestInstall.h"

#include <gtest/gtest.h>

namespace {

using Fields = std::vector<std::string>;

bool Mentions(const std::vector<std::string>& messages, const std::string& text) {
    for (const auto& m : messages)
        if (m.find(text) != std::string::npos) return true;
    return false;
}

std::string Joined(const std::vector<std::string>& messages) {
    std::string out;
    for (const auto& m : messages)
        out += m + "\n";
    return out;
}

// Ten pixels a byte: wide enough to tell a long text from a short one.
int TenPerByte(const std::string& text) {
    return int(text.size()) * 10;
}

std::string Cp(const char* utf8) {
    return Utf8ToCp1250(utf8).value();
}

} // namespace

TEST(GiftImport, EachKindOfQuestion) {
    struct Case {
        const char* gift;
        OwnKind kind;
        std::vector<Fields> items;
    };
    const Case cases[] = {
        {"::názov::Kto\\: 1 \\= 2 \\{x\\}?{=a\\~b ~c\\\\d ~e}",
         OwnKind::Test,
         {{"Kto: 1 = 2 {x}?", "a~b", "c\\d", "e"}}},
        // The right answer may stand anywhere; feedback after "#" is dropped.
        {"[html]Otázka?{~zlá#nie ~druhá =dobrá#áno ####celková}",
         OwnKind::Test,
         {{"Otázka?", "dobrá", "zlá", "druhá"}}},
        {"Tvrdenie.{T}", OwnKind::Spr, {{"Tvrdenie.", "1"}}},
        {"Tvrdenie.{FALSE#vysvetlenie}", OwnKind::Spr, {{"Tvrdenie.", "0"}}},
        {"Spoj.{\n=Sokrates -> filozof\n=Rím -> mesto\n}",
         OwnKind::Spoj,
         {{"Sokrates", "filozof"}, {"Rím", "mesto"}}},
    };
    for (const Case& c : cases) {
        ParsedFile parsed = ParseGift(c.gift);
        EXPECT_TRUE(parsed.Skipped.empty() && parsed.Refused.empty())
            << c.gift << "\n"
            << Joined(parsed.Skipped) << Joined(parsed.Refused);
        ASSERT_EQ(parsed.Items.size(), c.items.size()) << c.gift;
        for (size_t i = 0; i < c.items.size(); ++i) {
            EXPECT_EQ(parsed.Items[i].Kind, c.kind) << c.gift;
            EXPECT_EQ(parsed.Items[i].Fields, c.items[i]) << c.gift;
        }
    }
}

TEST(GiftImport, KindsTheProgramLacksAreSkippedAndNamedMalformedOnesRefused) {
    const char* file = "// komentár\n"
                       "$CATEGORY: Orvalda Kronela/Starovek/Grécko\n"
                       "\n"
                       "Napíšte esej.{}\n"
                       "\n"
                       "Koľko je 2 + 2?{#4}\n"
                       "\n"
                       "Hlavné mesto?{=Rím =Roma}\n"
                       "\n"
                       "Rím založili {~Gréci =Rimania} podľa povesti.\n"
                       "\n"
                       "Len text bez odpovedí.\n"
                       "\n"
                       "Štyri možnosti?{=a ~b ~c ~d}\n"
                       "\n"
                       "Neukončená?{=a ~b ~c\n"
                       "\n"
                       "Dobrá?{=a ~b ~c}\n";
    ParsedFile parsed = ParseGift(file);
    const char* skipped[] = {"riadok 4: esej", "riadok 6: číselná", "riadok 8: krátka odpoveď",
                             "riadok 10: doplňovačka", "riadok 12: opis"};
    for (const char* s : skipped)
        EXPECT_TRUE(Mentions(parsed.Skipped, s)) << s << "\n" << Joined(parsed.Skipped);
    EXPECT_EQ(parsed.Skipped.size(), std::size(skipped));
    EXPECT_TRUE(Mentions(parsed.Refused, "riadok 14: test má jednu správnu a dve nesprávne"));
    EXPECT_TRUE(Mentions(parsed.Refused, "riadok 16: odpovede otázky nie sú ukončené"));
    ASSERT_EQ(parsed.Items.size(), 1u);
    EXPECT_EQ(parsed.Items[0].Line, 18u);
}

TEST(GiftImport, ReadsBackWhatTheExportWrites) {
    // Every character GIFT gives a meaning to, in each place a text can be.
    const std::string nasty = "a~b=c#d{e}f:g\\h";
    Banks banks;
    for (int b = 0; b < 4; ++b)
        banks[b] = {BankHeader(2, 2)};
    const std::string cp = Cp(("Otázka " + nasty).c_str());
    banks[kTest].insert(banks[kTest].end(), {cp, "x" + nasty, "y" + nasty, "z" + nasty});
    banks[kSpoj].push_back("t" + nasty + "|p" + nasty);
    banks[kSpr].push_back("0 " + cp);
    ExportChoice choice;
    choice.Era = 2;
    choice.Topic = 2;
    ExportCounts counts;
    ParsedFile parsed = ParseGift(ExportGift(banks, choice, counts));
    ASSERT_EQ(parsed.Items.size(), 3u) << Joined(parsed.Skipped) << Joined(parsed.Refused);
    EXPECT_EQ(parsed.Items[0].Fields,
              (Fields{"Otázka " + nasty, "x" + nasty, "y" + nasty, "z" + nasty}));
    EXPECT_EQ(parsed.Items[1].Fields, (Fields{"t" + nasty, "p" + nasty}));
    EXPECT_EQ(parsed.Items[2].Fields, (Fields{"Otázka " + nasty, "0"}));
}

TEST(CsvImport, HeadersSeparatorsQuotesAndEncodings) {
    struct Case {
        std::string bytes;
        OwnKind kind;
        Fields first;
    };
    const Case cases[] = {
        {"otazka;spravne;zle1;zle2\nKde?;tu;tam;inde\n",
         OwnKind::Test,
         {"Kde?", "tu", "tam", "inde"}},
        {"\xEF\xBB\xBFOtázka,Správne,Zlé1,Zlé2\r\n\"Kto, kedy?\",\"on \"\"starší\"\"\",b,c\r\n",
         OwnKind::Test,
         {"Kto, kedy?", "on \"starší\"", "b", "c"}},
        // Windows-1250 bytes: "pojem;dvojica", "Šľachta;šľachta".
        {"pojem;dvojica\n\x8A\xBE"
         "achta;\x9A\xBE"
         "achta\n",
         OwnKind::Spoj,
         {"Šľachta", "šľachta"}},
        {"tvrdenie;pravda\nRím stojí.;Áno\n", OwnKind::Spr, {"Rím stojí.", "1"}},
        {"tvrdenie,pravda\n\nAtény sú v Ríme.,nie\n", OwnKind::Spr, {"Atény sú v Ríme.", "0"}},
    };
    for (const Case& c : cases) {
        ParsedFile parsed = ParseCsv(DecodeText(c.bytes));
        EXPECT_TRUE(parsed.Fatal.empty() && parsed.Refused.empty())
            << c.bytes << parsed.Fatal << Joined(parsed.Refused);
        ASSERT_EQ(parsed.Items.size(), 1u) << c.bytes;
        EXPECT_EQ(parsed.Items[0].Kind, c.kind) << c.bytes;
        EXPECT_EQ(parsed.Items[0].Fields, c.first) << c.bytes;
    }
}

TEST(CsvImport, UnknownHeaderMissingFieldsAndBadAnswers) {
    EXPECT_NE(ParseCsv("otazka;odpoved\nKde?;tu\n").Fatal.find("neznáma hlavička"),
              std::string::npos);
    EXPECT_FALSE(ParseCsv("").Fatal.empty());
    ParsedFile parsed = ParseCsv("otazka;spravne;zle1;zle2\n"
                                 "Kde?;tu;tam\n"
                                 "Kedy?;vtedy;potom;skôr;navyše\n"
                                 "\"Neuzavreté;a;b;c\n"
                                 "Kto?;on;ona;ono\n");
    EXPECT_TRUE(Mentions(parsed.Refused, "riadok 2: má 3 polia")) << Joined(parsed.Refused);
    EXPECT_TRUE(Mentions(parsed.Refused, "riadok 3: má 5 polí")) << Joined(parsed.Refused);
    EXPECT_TRUE(Mentions(parsed.Refused, "riadok 4: úvodzovky")) << Joined(parsed.Refused);
    ASSERT_EQ(parsed.Items.size(), 1u);
    EXPECT_EQ(parsed.Items[0].Line, 5u);
    parsed = ParseCsv("tvrdenie;pravda\nRím stojí.;možno\n");
    EXPECT_TRUE(Mentions(parsed.Refused, "riadok 2: pravda musí byť")) << Joined(parsed.Refused);
}

TEST(ImportInput, BinaryAndHugeFilesAreRefused) {
    EXPECT_FALSE(NotQuestionText("otazka;spravne;zle1;zle2\r\n\tKde?;tu;tam;inde\n"));
    EXPECT_TRUE(NotQuestionText(std::string("GIF89a\x01\x00\x00", 9)));
    EXPECT_TRUE(NotQuestionText(std::string(kMaxImportBytes + 1, 'a')));
}

TEST(OwnItemChecks, RefusedWithTheReasonAndLine) {
    struct Case {
        OwnKind kind;
        Fields fields;
        const char* reason; // nullptr: accepted
    };
    const std::string wide(51, 'x'); // 510 pixels, the answers have 500
    const Case cases[] = {
        {OwnKind::Test, {"Kto?", "Ōtomo", "b", "c"}, "znak \"Ō\" sa nedá zapísať"},
        {OwnKind::Spr, {"Sókratés povedal γνῶθι σεαυτόν", "1"}, "znak \"γ\""},
        {OwnKind::Test, {"Kto?", "a", wide, "c"}, "prvá nesprávna odpoveď \"xxx"},
        {OwnKind::Test, {"Kto?", "a", std::string(50, 'x'), "c"}, nullptr},
        {OwnKind::Test, {"Kto?", "a", "", "c"}, "chýba prvá nesprávna odpoveď"},
        {OwnKind::Test, {"Kto?", "a", "b"}, "chýba druhá nesprávna odpoveď"},
        {OwnKind::Test, {"Kto [a]?", "a", "b", "c"}, "znak \"[\""},
        {OwnKind::Spr, {"#komentár", "0"}, "nesmie začínať znakom \"#\""},
        {OwnKind::Spoj, {"a|b", "c"}, "znak \"|\""},
        {OwnKind::Spoj, {"a->b", "c"}, "\"->\" v pojme"},
        {OwnKind::Spoj, {"a", "b->c"}, nullptr},
        {OwnKind::Spoj, {std::string(19, 'x'), "c"}, "pojem \"xxx"},
        {OwnKind::Spr, {"Riadok\ndruhý", "1"}, "zalomenie riadka"},
        {OwnKind::Test, {"Známa?", "a", "b", "c"}, "už v téme je"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> known[3];
        known[0] = {Cp("Známa?")};
        CheckedItems checked = CheckOwnItems({{c.kind, 7, c.fields}}, known, TenPerByte);
        if (!c.reason) {
            EXPECT_EQ(checked.Accepted.size(), 1u) << Joined(checked.Refused);
            continue;
        }
        EXPECT_TRUE(checked.Accepted.empty()) << c.reason;
        EXPECT_TRUE(Mentions(checked.Refused, std::string("riadok 7: ")) &&
                    Mentions(checked.Refused, c.reason))
            << c.reason << "\n"
            << Joined(checked.Refused);
    }
}

TEST(OwnItemChecks, AcceptedItemsBecomeBankLinesAndCannotComeTwice) {
    std::vector<std::string> known[3];
    CheckedItems checked = CheckOwnItems({{OwnKind::Spoj, 2, {"Šľachta", "vyšší stav"}},
                                          {OwnKind::Spr, 3, {"Rím stojí.", "1"}},
                                          {OwnKind::Spoj, 4, {"Šľachta", "iný partner"}}},
                                         known, TenPerByte);
    ASSERT_EQ(checked.Accepted.size(), 2u);
    EXPECT_EQ(checked.Accepted[0].second, LineList{Cp("Šľachta|vyšší stav")});
    EXPECT_EQ(checked.Accepted[1].second, LineList{Cp("1 Rím stojí.")});
    EXPECT_TRUE(Mentions(checked.Refused, "riadok 4: pojem \"Šľachta\" už v téme je"))
        << Joined(checked.Refused);
}

TEST(Export, MatchingQuestionsOfFivePairsLoseNone) {
    struct Case {
        int pairs;
        std::vector<size_t> sizes;
    };
    const Case cases[] = {{0, {}},     {2, {2}},     {5, {5}},     {7, {7}},
                          {8, {5, 3}}, {11, {5, 6}}, {12, {5, 7}}, {13, {5, 5, 3}}};
    for (const Case& c : cases) {
        auto groups = MatchingGroups(c.pairs);
        std::vector<size_t> sizes;
        int next = 0;
        for (const auto& g : groups) {
            sizes.push_back(g.size());
            for (int i : g)
                EXPECT_EQ(i, next++) << c.pairs;
        }
        EXPECT_EQ(sizes, c.sizes) << c.pairs;
    }
}

TEST(Export, CategoriesAndEscapes) {
    EXPECT_EQ(CategoryPath(2, 2), "Orvalda Kronela/Starovek/Grécko");
    EXPECT_EQ(GiftEscape("a~b=c#d{e}f:g\\h->i"), "a\\~b\\=c\\#d\\{e\\}f\\:g\\\\h->i");
    EXPECT_EQ(XmlEscape("a<b>&\"c'"), "a&lt;b&gt;&amp;&quot;c&apos;");
}

TEST(Export, PictureTaskWithoutItsPhotographIsNamed) {
    Banks banks;
    for (int b = 0; b < 4; ++b)
        banks[b] = {BankHeader(1, 1)};
    banks[kObr].insert(banks[kObr].end(), {"Čo je to?", "a", "b", "c", "chyba.jpg"});
    ExportChoice choice;
    choice.Era = 1;
    choice.Topic = 1;
    ExportCounts counts;
    TTempDir cd;
    std::string xml = ExportMoodleXml(banks, choice, cd.Path() + "/", counts);
    EXPECT_EQ(counts.MissingPhotos, "chyba.jpg");
    EXPECT_EQ(counts.Pictures, 0);
    EXPECT_EQ(xml.find("multichoice"), std::string::npos);
}

TEST(OwnBanks, OwnItemsJoinTheirSectionAndABadSourceIsLeftAlone) {
    const LineList bank = {"[1-1]", "a|b", "[1-2]", "c|d"};
    EXPECT_EQ(AddToSection(bank, 1, 1, {"e|f"}), (LineList{"[1-1]", "a|b", "e|f", "[1-2]", "c|d"}));
    EXPECT_EQ(AddToSection(bank, 2, 1, {"e|f"}),
              (LineList{"[1-1]", "a|b", "[1-2]", "c|d", "[2-1]", "e|f"}));

    TTempDir data;
    data.Write("vlastne/spoj/1-2.txt", "[1-2]\nŠľachta|stav\n");
    const std::string wrongHeader = "[1-1]\nx|y\n";
    data.Write("vlastne/spoj/2-1.txt", wrongHeader);
    data.Write("vlastne/spoj/2-2.txt", "[2-2]\nx|y\n[1-1]\n");
    PackReport report = PackWithOwnSources(bank, "spoj", data.Path());
    ASSERT_FALSE(report.Error) << *report.Error;
    EXPECT_EQ(report.OwnItems, 1);
    EXPECT_TRUE(Mentions(report.Warnings, "2-1.txt: prvý riadok musí byť hlavička [2-1]"))
        << Joined(report.Warnings);
    EXPECT_TRUE(Mentions(report.Warnings, "2-2.txt:3: znak \"[\"")) << Joined(report.Warnings);
    auto packed = ReadDataFile(data.Path() + "/spoj.dat");
    ASSERT_TRUE(packed);
    EXPECT_EQ(*packed, (LineList{"[1-1]", "a|b", "[1-2]", "c|d", Cp("Šľachta|stav")}));
    EXPECT_EQ(os::ReadWholeFile(data.Path() + "/vlastne/spoj/2-1.txt"), wrongHeader);
}
