#pragma once
// The four kinds of exercise in one table: everything that differs from kind to
// kind outside its own game screen (its letter in file names and headers, its
// name in the report, the code the table of results returns by, its help page,
// its worksheet export, its tile and sample on the setup screen).
#include <string>

inline constexpr int kKindCount = 4;

enum GameKindNumber : int { gkTest = 1, gkSpoj = 2, gkSpravne = 3, gkObrazky = 4 };

// Where the table's back button returns to: the game screen of a kind returns
// by its own code, and two screens have codes of their own.
enum ReturnScreenCode : int {
    rsTest = 1,
    rsSpoj = 2,
    rsSpravne = 3,
    rsObrazky = 4,
    rsTestSummary = 5,
    rsSetup = 100, // after a finished game
};

struct GameKindInfo {
    int Number;
    const char* Letter;      // "t": BMP\tabs\3_2_t.bmp, [3-2-t]
    const char* NameUtf8;    // "Spájačky"; after the topic's title in the report, " - Spájačky"
    int TableCode;           // ReturnScreen of its game screen
    const char* HelpPicture; // the help page of the kind
    const char* PrintExport; // the worksheet export of Kresta.dll; none for pictures
    // The tile on the setup screen: its place, the image list that holds its
    // pictures (1 or 2) and its frame there; the chosen look lies two frames
    // further.
    struct {
        int Left, Top, List, Frame;
        const char* Normal;
        const char* Chosen;
    } Tile;
    // Where the kind's sample (KindSample) stands, at the sample's own size.
    struct {
        int Left, Top;
    } Sample;
};

// The entry of kinds 1..4, or null for any other number.
const GameKindInfo* FindKind(int kind);

// The kinds in order 1..4.
const GameKindInfo (&GameKinds())[kKindCount];
