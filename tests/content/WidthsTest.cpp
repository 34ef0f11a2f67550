// The texts of the question banks fit the places the screens show them in at
// the full 16 pixels, so a pupil rarely sees a shrunken line.
#include "DataFiles.h"
#include "Graphics.h"
#include "ItemDraw.h"
#include "Selection.h"
#include "TestInstall.h"

#include <gtest/gtest.h>

namespace {

int Width(const std::string& text) {
    TFont font;
    font.Name = "MS Sans Serif";
    font.Height = -16;
    return tk::TextWidth(font, text);
}

LineList Bank(const char* name) {
    auto lines = ReadDataFile(BuildDataDir() + "/" + name);
    EXPECT_TRUE(lines) << name;
    return lines.value_or(LineList{});
}

// Every line of every section, with the topic it belongs to.
template <class F> void ForEachLine(const LineList& bank, F&& f) {
    for (int era = 1; era <= kEraCount; ++era)
        for (int topic = 1; topic <= EraTopicCount[era]; ++topic)
            if (auto section = FindSection(bank, era, topic))
                for (size_t i = 0; i < section->size(); ++i) f(BankHeader(era, topic), i, (*section)[i]);
}

} // namespace

TEST(ContentWidths, PairsFitTheTermColumnAndTheOvals) {
    ASSERT_GT(Width("Veľká Morava"), 60) << "the font must be there to measure with";
    ForEachLine(Bank("spoj.dat"), [](const std::string& topic, size_t, const std::string& line) {
        PairItem pair = ParsePair(line);
        EXPECT_LE(Width(pair.LeftText), 180) << topic << " " << line;
        EXPECT_LE(Width(pair.RightText), 354) << topic << " " << line;
    });
}

TEST(ContentWidths, StatementsFitTheirRow) {
    ForEachLine(Bank("spr.dat"), [](const std::string& topic, size_t, const std::string& line) {
        EXPECT_LE(Width(ParseStatement(line).Statement), 517) << topic << " " << line;
    });
}

TEST(ContentWidths, TestAnswersFitTheirLabel) {
    ForEachLine(Bank("test.dat"), [](const std::string& topic, size_t i, const std::string& line) {
        if (i % 4 != 0) {
            EXPECT_LE(Width(line), 500) << topic << " " << line;
        }
    });
}

TEST(ContentWidths, PictureQuestionsFitTheirRowAndOptionsTheirLabel) {
    // Groups of five lines: the question, shown on one row of the picture
    // screen; three options, each on its label under the photograph; the file.
    ForEachLine(Bank("obr.dat"), [](const std::string& topic, size_t i, const std::string& line) {
        if (i % 5 == 0) {
            EXPECT_LE(Width(line), 557) << topic << " " << line;
        } else if (i % 5 != 4) {
            EXPECT_LE(Width(line), 161) << topic << " " << line;
        }
    });
}
