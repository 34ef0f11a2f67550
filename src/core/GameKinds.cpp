#include "GameKinds.h"

#include "AssetFiles.h"

namespace {

const GameKindInfo kKinds[kKindCount] = {
    {gkTest,
     "t",
     "Test",
     rsTest,
     Asset::HelpTest,
     "Test",
     {311, 248, 1, 0, Asset::TileTest0, Asset::TileTest1},
     {240, 82}},
    {gkSpoj,
     "s",
     "Spájačky",
     rsSpoj,
     Asset::HelpSpoj,
     "Spoj",
     {464, 248, 1, 1, Asset::TileSpoj0, Asset::TileSpoj1},
     {14, 153}},
    {gkSpravne,
     "r",
     "Správnosť",
     rsSpravne,
     Asset::HelpRozh,
     "Spr",
     {464, 321, 2, 0, Asset::TileRozh0, Asset::TileRozh1},
     {14, 163}},
    {gkObrazky,
     "o",
     "Obrázky",
     rsObrazky,
     Asset::HelpObra,
     nullptr,
     {311, 321, 2, 1, Asset::TileObra0, Asset::TileObra1},
     {240, 82}},
};

} // namespace

const GameKindInfo* FindKind(int kind) {
    return kind >= 1 && kind <= kKindCount ? &kKinds[kind - 1] : nullptr;
}

const GameKindInfo (&GameKinds())[kKindCount] {
    return kKinds;
}
