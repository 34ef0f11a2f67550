#include "ClassLists.h"
#include "TestInstall.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using Names = std::vector<std::string>;

} // namespace

TEST(ClassLists, ReadsTheListsAndSkipsWhatIsNoList) {
    TTempDir dir;
    dir.Write("triedy/7.A.txt", "\xEF\xBB\xBF# 7.A, školský rok 2026/27\r\nNováková Jana\r\n\r\n  "
                                "Peter Novák  \r\nŠtefan Kováč");
    dir.Write("triedy/7.B.TXT", "Ondrej Nový\n#Jana Nováková\n");
    dir.Write("triedy/poznamky.odt", "Nie je zoznam\n");
    dir.Write("triedy/cp1250.txt", "Nov\xE1kov\xE1 Jana\r\n"); // saved in the old code page
    dir.Write("triedy/binary.txt", std::string("Jana\0\x01\x02Novakova\n", 17));
    dir.Write("triedy/huge.txt", std::string(kMaxClassListBytes + 1, 'a'));
    std::filesystem::create_directory(dir.Path() + "/triedy/adresar.txt");

    ClassLists lists = ReadClassLists(dir.Path() + "/");
    ASSERT_EQ(lists.Classes.size(), 2u);
    EXPECT_EQ(lists.Classes[0].Name, "7.A");
    EXPECT_EQ(lists.Classes[0].Pupils, (Names{"Nováková Jana", "Peter Novák", "Štefan Kováč"}));
    EXPECT_EQ(lists.Classes[1].Name, "7.B");
    EXPECT_EQ(lists.Classes[1].Pupils, (Names{"Ondrej Nový"}));
    ASSERT_EQ(lists.Skipped.size(), 3u);
    EXPECT_NE(lists.Skipped[0].find("binary.txt je vynechaný: nie je textový súbor"),
              std::string::npos);
    EXPECT_NE(lists.Skipped[1].find("cp1250.txt je vynechaný: nie je v kódovaní UTF-8"),
              std::string::npos);
    EXPECT_NE(lists.Skipped[2].find("huge.txt je vynechaný: je väčší ako 1 MB"), std::string::npos);

    EXPECT_TRUE(ReadClassLists(dir.Path() + "/nie-je/").Empty());
}

TEST(ClassLists, ClassesAndSuggestionsGoByFoldedNames) {
    ClassLists lists;
    lists.Classes = {
        {"7.A", {"Nováková Jana", "Peter Novák", "Anna Nováčková", "Ján Novotný", "Eva Nováková"}},
        {"7.B",
         {"jana  NOVÁKOVÁ", "Nora Kováčová", "Nikola Novosad", "Pavol Novotný", "Zoe Nová"}}};
    EXPECT_EQ(ClassOf(lists, "JANA Nováková"), "7.A");
    EXPECT_EQ(ClassOf(lists, "Nora  Kovacova"), "7.B");
    EXPECT_EQ(ClassOf(lists, "Nováková J."), "");
    EXPECT_EQ(ClassOf(lists, "   "), "");

    EXPECT_EQ(SuggestNames(lists, "nov"), (Names{"Nováková Jana", "Peter Novák", "Anna Nováčková",
                                                 "Ján Novotný", "Eva Nováková", "Nikola Novosad"}))
        << "at most six, the same pupil of another list once";
    EXPECT_EQ(SuggestNames(lists, "NOVÁČ"), (Names{"Anna Nováčková"}));
    EXPECT_EQ(SuggestNames(lists, "jana n"), (Names{"Nováková Jana"}))
        << "the words in another order";
    EXPECT_TRUE(SuggestNames(lists, "").empty());
    EXPECT_TRUE(SuggestNames(lists, "x").empty());
}
