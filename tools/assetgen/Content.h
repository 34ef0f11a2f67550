#pragma once
// Names drawn into the pictures, in UTF-8.
#include <string>

struct EraInfo {
    const char* Name;
    const char* Span; // what the era holds, in a few words
};

// Eras 1..6 (index 0 unused).
inline constexpr EraInfo kEras[7] = {
    {"", ""},
    {"Pravek", "doba kamenná a doba kovov"},
    {"Starovek", "Orient, Grécko a Rím"},
    {"Stredovek", "od 5. do 16. storočia"},
    {"Raný novovek", "objavy, 16. a 17. storočie"},
    {"Novovek", "18. a 19. storočie"},
    {"Moderné dejiny", "20. storočie"},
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
