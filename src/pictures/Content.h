#pragma once
// Names drawn into the pictures, in UTF-8.
#include "GameKinds.h"
#include "Selection.h"

#include <string>

struct EraInfo {
    const char* Name;
    const char* Span; // what the era holds, in a few words
};

// Eras 1..6 (index 0 unused).
inline constexpr EraInfo kEras[7] = {
    {kEraNamesUtf8[0], ""},
    {kEraNamesUtf8[1], "doba kamenná a doba kovov"},
    {kEraNamesUtf8[2], "Orient, Grécko a Rím"},
    {kEraNamesUtf8[3], "od 5. do 16. storočia"},
    {kEraNamesUtf8[4], "objavy, 16. a 17. storočie"},
    {kEraNamesUtf8[5], "18. a 19. storočie"},
    {kEraNamesUtf8[6], "20. storočie"},
};

struct KindInfo {
    const char* Name;   // as on the kind tile and in the report
    const char* Detail; // one line for the tile
};

// Kinds 1..4: test, matching pairs, true or false, pictures.
inline constexpr KindInfo kKinds[5] = {
    {"", ""},
    {"Test", "tri možnosti"},
    {"Spájačky", "spoj dvojice"},
    {"Správnosť", "áno alebo nie"},
    {"Obrázky", "úlohy s fotkami"},
};

// The title of topic 1..24 in UTF-8.
std::string TopicName(int topicNo);
