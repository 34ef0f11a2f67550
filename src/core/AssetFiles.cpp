#include "AssetFiles.h"

#include "Selection.h"

#include <algorithm>
#include <cctype>

namespace {

constexpr int kScreenW = 640;
constexpr int kScreenH = 480;
constexpr int kCounts[] = {5, 10, 15, 20};

std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

std::vector<AssetFile> BuildTable() {
    std::vector<AssetFile> t;
    auto bmp = [&t](std::string path, int w, int h) {
        t.push_back({std::move(path), AssetType::Bitmap, w, h});
    };
    auto strip = [&t](std::string path, int frameW, int h, int minFrames) {
        t.push_back({std::move(path), AssetType::Bitmap, frameW, h, true, minFrames});
    };
    auto screen = [&bmp](std::string path) { bmp(std::move(path), kScreenW, kScreenH); };

    screen(Asset::Title);
    screen(Asset::Credits);
    for (const char* help :
         {Asset::HelpTest, Asset::HelpSpoj, Asset::HelpRozh, Asset::HelpObra, Asset::HelpSetup})
        screen(help);
    t.push_back({Asset::CursorArrow, AssetType::Cursor, 32, 32});
    t.push_back({Asset::CursorHand, AssetType::Cursor, 32, 32});
    t.push_back({Asset::CursorHelp, AssetType::Cursor, 32, 32});
    t.push_back({Asset::ClickSound, AssetType::Sound});
    t.push_back({Asset::EnterSound, AssetType::Sound});
    t.push_back({Asset::Drawings, AssetType::List});

    for (const char* button : {Asset::Check0, Asset::Check1, Asset::New0, Asset::New1, Asset::Tab0,
                               Asset::Tab1, Asset::Back0, Asset::Back1, Asset::MenuKonec,
                               Asset::MenuKonecHover, Asset::SetupZpet, Asset::SetupZpetHover})
        bmp(button, 91, 75);

    bmp(Asset::CheckOk, 32, 32);
    bmp(Asset::CheckKo, 32, 32);
    bmp(Asset::TestOk, 25, 25);
    bmp(Asset::TestKo, 25, 25);
    bmp(Asset::TestSel, 25, 25);
    bmp(Asset::RozhYes, 58, 32);
    bmp(Asset::RozhNo, 58, 32);
    bmp(Asset::Hint1, 10, 34);
    bmp(Asset::Hint2, 0, 34); // stretched between the two ends
    bmp(Asset::Hint3, 17, 34);

    for (const char* bg :
         {Asset::BgTest, Asset::BgSpoj, Asset::BgSpoj5, Asset::BgRozh, Asset::BgObra, Asset::BgObrb,
          Asset::MenuBackground, Asset::TableBackground})
        screen(bg);
    bmp(Asset::BgBlue, 0, 0); // stretched over the covering panel
    for (int count : kCounts)
        screen(SummaryBackground(count));

    for (int era = 1; era <= kEraCount; ++era) {
        bmp(EraPicture(era, false), 300, 53);
        bmp(EraPicture(era, true), 300, 53);
    }
    for (int era = 1; era <= kEraCount; ++era) {
        for (int topic = 1; topic <= EraTopicCount[era]; ++topic) {
            // Topic buttons size themselves to the picture: width 300, height
            // chosen to fit the spacing of the era's buttons.
            bmp(TopicPicture(era, topic, false), 300, 0);
            bmp(TopicPicture(era, topic, true), 300, 0);
            screen(SetupBackground(era, topic));
            for (int kind = 1; kind <= 4; ++kind)
                bmp(TitlePicture(era, topic, kind), 225, 67);
        }
    }

    for (int count : kCounts) {
        bmp(CountArrow(count), 95, 100);
        const int w = count == 5 ? 35 : 43;
        bmp(CountButton(count, false), w, 29);
        bmp(CountButton(count, true), w, 29);
    }
    // Positions 0..22 of the continue and print lists play the appearing
    // sequence; position 23 is the withdrawn continue button.
    strip(Asset::Pokracuj, 94, 23, 23);
    strip(Asset::Pokr1, 94, 23, 1);
    strip(Asset::Tiskni, 96, 23, 23);
    strip(Asset::Tisk1, 96, 23, 1);
    for (const char* tile :
         {Asset::TileTest0, Asset::TileTest1, Asset::TileSpoj0, Asset::TileSpoj1})
        bmp(tile, 152, 72);
    for (const char* tile :
         {Asset::TileRozh0, Asset::TileRozh1, Asset::TileObra0, Asset::TileObra1})
        bmp(tile, 152, 70);
    for (int kind = 1; kind <= 4; ++kind)
        bmp(KindSample(kind), 0, 0);
    return t;
}

} // namespace

const std::vector<AssetFile>& AssetFiles() {
    static const std::vector<AssetFile> table = BuildTable();
    return table;
}

const AssetFile* FindAssetFile(const std::string& path) {
    const std::string key = Lower(path);
    for (const AssetFile& f : AssetFiles())
        if (Lower(f.Path) == key) return &f;
    return nullptr;
}

std::string SummaryBackground(int count) {
    return std::string("BMP\\sum_") + std::to_string(count) + ".bmp";
}

std::string EraPicture(int era, bool chosen) {
    return std::string("BMP\\select\\l_") + std::to_string(era) + (chosen ? "_1.bmp" : "_0.bmp");
}

std::string TopicPicture(int era, int topicInEra, bool hover) {
    return std::string("BMP\\select\\r_") + std::to_string(era) + "_" + std::to_string(topicInEra) +
           (hover ? "_1.bmp" : "_0.bmp");
}

std::string CountArrow(int count) {
    return std::string("BMP\\setup\\sipka_") + std::to_string(count) + ".bmp";
}

std::string CountButton(int count, bool chosen) {
    return std::string("BMP\\setup\\pu_") + std::to_string(count) + (chosen ? "_1.bmp" : "_0.bmp");
}

std::string KindSample(int kind) {
    return std::string("bmp\\setup\\sampl_") + KindLetter(kind) + ".bmp";
}
