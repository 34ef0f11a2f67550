// The library's three entry points, one per kind of worksheet, as the setup
// screen calls them: the pupil's name as one length byte and that many
// Windows-1250 characters, the era, the topic in the era and the count.
#include "Print.h"

#include <dlfcn.h>

#include <cstdint>

namespace {

// Pango and CUPS register types and process-wide state that cannot be undone
// and set up again when the program unloads this library and loads it for the
// next print; once loaded they stay.
void KeepLibrariesLoaded() {
    for (const char* name : {"libpangocairo-1.0.so.0", "libcups.so.2"})
        ::dlopen(name, RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
}

// Whether a sheet prints the pupil's open mistakes first: as the setup
// screen's control, on unless the program turns it off through Chyby.
bool mistakesFirst = true;

void Print(worksheet::Kind kind, const unsigned char* name, uint8_t era, uint8_t topic,
           uint8_t count) {
    try {
        KeepLibrariesLoaded();
        worksheet::Request request;
        request.kind = kind;
        if (name) request.Name.assign(reinterpret_cast<const char*>(name) + 1, name[0]);
        request.Era = era;
        request.Topic = topic;
        request.Count = count;
        request.MistakesFirst = mistakesFirst;
        worksheet::PrintWorksheet(request, worksheet::RealServices());
    } catch (...) {
        // Nothing may reach the program, which has no way to hear of it.
    }
}

} // namespace

#define KRESTA_EXPORT extern "C" __attribute__((visibility("default")))

KRESTA_EXPORT void Test(const unsigned char* name, uint8_t era, uint8_t topic, uint8_t count) {
    Print(worksheet::Kind::Test, name, era, topic, count);
}

KRESTA_EXPORT void Spoj(const unsigned char* name, uint8_t era, uint8_t topic, uint8_t count) {
    Print(worksheet::Kind::Pairs, name, era, topic, count);
}

KRESTA_EXPORT void Spr(const unsigned char* name, uint8_t era, uint8_t topic, uint8_t count) {
    Print(worksheet::Kind::Statements, name, era, topic, count);
}

// Called before a print entry point: 0 prints the sheet without the pupil's
// open mistakes first, anything else with them. The entry points keep the
// signature the program has always called.
KRESTA_EXPORT void Chyby(uint8_t on) {
    mistakesFirst = on != 0;
}
