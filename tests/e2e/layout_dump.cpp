// Prints the middle of every control a pupil uses as shell assignments
// ("KONT='318 42'"), from the program's layout and kinds tables, so that the
// end-to-end scripts click where the screens put their controls.
#include "GameKinds.h"
#include "Layouts.h"
#include "Selection.h"

#include <cstdio>
#include <string>

namespace {

void Put(const std::string& name, const Box& b) {
    std::printf("%s='%d %d'\n", name.c_str(), b.CenterX(), b.CenterY());
}

// A whole box as the geometry ImageMagick crops by ("494x336+73+71").
void PutGeometry(const std::string& name, const Box& b) {
    std::printf("%s='%dx%d+%d+%d'\n", name.c_str(), b.Width, b.Height, b.Left, b.Top);
}

} // namespace

int main() {
    using namespace Layout;
    // Anywhere on the title closes it; its middle is as good as any place.
    Put("TITLE", {0, 0, 640, 480});
    for (int era = 1; era <= kEraCount; ++era) {
        Put("ERA_" + std::to_string(era), Menu::Era(era));
        for (int topic = 1; topic <= EraTopicCount[era]; ++topic)
            Put("TOPIC_" + std::to_string(era) + "_" + std::to_string(topic),
                {Menu::TopicLeft, Menu::TopicTops[era][topic - 1], Menu::TopicWidth, 20});
    }
    for (const GameKindInfo& kind : GameKinds())
        Put("KIND_" + std::to_string(kind.Number),
            {kind.Tile.Left, kind.Tile.Top, Setup::TileWidth, Setup::TileHeight});
    for (int count : {5, 10, 15, 20})
        Put("COUNT_" + std::to_string(count), Setup::Count(count));
    Put("NAME", Setup::edJmeno);
    Put("TISK", Setup::Tisk);
    Put("CHYBY", Setup::pnlChyby);
    PutGeometry("CHYBY_AREA", Setup::pnlChyby);
    Put("POKR", Frame::Pokr);
    Put("KONT", Frame::ibKont);
    Put("NOVE", Frame::ibNove);
    Put("TAB", Frame::ibTab);
    Put("ZPET", Frame::ibZpet);
    for (int k = 1; k <= 3; ++k)
        Put("TEST_ANSWER_" + std::to_string(k), Test::Answer(k));
    for (int row = 1; row <= kMaxRows; ++row) {
        Put("SPOJ_OVAL_" + std::to_string(row), Spoj::Oval(row));
        Put("SPR_ANSWER_" + std::to_string(row), Spravne::Answer(row));
        Put("OBR_ROW_" + std::to_string(row), Obrazky::Label(row));
        Put("OBR_MARKER_" + std::to_string(row), Obrazky::Marker(row));
    }
    for (int k = 0; k < 3; ++k)
        Put("FOTO_OPTION_" + std::to_string(k + 1), Foto::Moznost(k));
    PutGeometry("FOTO_PHOTO", Foto::Photo);
    return 0;
}
