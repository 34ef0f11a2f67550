#include "Grades.h"
#include "Settings.h"
#include "TestInstall.h"

#include <gtest/gtest.h>

TEST(Grades, PercentRoundsTheQuotientHalfToEven) {
    struct Case {
        int right, wrong, percent;
    } cases[] = {
        {7, 1, 88}, {5, 3, 62}, {3, 5, 38}, {1, 7, 12}, {14, 1, 93},
        {10, 5, 67}, {0, 5, 0}, {20, 0, 100}, {1, 1, 50}, {0, 0, 0},
    };
    ParseGrades("90|100|\n75|89|\n50|74|\n30|49|\n0|29|\n");
    for (const auto& c : cases)
        EXPECT_EQ(GradeFor(c.right, c.wrong).Percent, c.percent) << c.right << "/" << c.wrong;
}

TEST(Grades, FirstBandWinsAndEveryResultGetsAGrade) {
    ASSERT_EQ(ParseGrades("80|100|a\n75|85|\n60|70|\n30|49|\n0|20|\n"), GradesStatus::Loaded);
    struct Case {
        int right, wrong, grade;
    } cases[] = {
        {41, 9, 1},  // 82: in bands 1 and 2, the first wins
        {39, 11, 2}, // 78
        {37, 13, 2}, // 74 lies in a gap: band 2 (75) is nearest
        {36, 14, 3}, // 72: band 3 (70) is nearest
        {5, 15, 4},  // 25: 30 and 20 are equally near, the better grade
        {0, 5, 5},
    };
    for (const auto& c : cases) EXPECT_EQ(GradeFor(c.right, c.wrong).Grade, c.grade) << c.right;
}

TEST(Grades, BrokenLinesKeepTheDefaultBand) {
    EXPECT_EQ(ParseGrades("95|100|\n75|x|\n50\n"), GradesStatus::Repaired);
    EXPECT_EQ(GradeBands[0].Low, 95);
    EXPECT_EQ(GradeBands[1].Low, kDefaultGradeBands[1].Low);
    EXPECT_EQ(GradeBands[2].High, kDefaultGradeBands[2].High);
    EXPECT_EQ(GradeBands[4].Grade, 5);
    EXPECT_EQ(ParseGrades("300|400|\n"), GradesStatus::Repaired);
    EXPECT_EQ(GradeBands[0].Low, kDefaultGradeBands[0].Low);
}

TEST(Grades, MissingFileGivesTheDefaultBands) {
    TTempDir dir;
    HdDir = dir.Path() + "/";
    GradeBands[0].Low = 1;
    EXPECT_EQ(LoadGrades(), GradesStatus::Missing);
    EXPECT_EQ(GradeBands[0].Low, kDefaultGradeBands[0].Low);
    dir.Write("Znamky.dat", "90|100|\r\n75|89|\r\n50|74|\r\n30|49|\r\n0|29|\r\n");
    EXPECT_EQ(LoadGrades(), GradesStatus::Loaded);
}
