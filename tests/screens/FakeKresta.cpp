// A stand-in for the print library: each call the program makes is noted as
// a line in the file ORVALDA_FAKE_PRINT_LOG names, and nothing is printed.
// Plain C library calls only: a template's static data would make the
// compiler mark the library as one that cannot be unloaded, and the program
// unloads it after each print.
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

std::FILE* Log() {
    const char* path = std::getenv("ORVALDA_FAKE_PRINT_LOG");
    return path ? std::fopen(path, "a") : nullptr;
}

void Print(const char* kind, const unsigned char* name, uint8_t era, uint8_t topic, uint8_t count) {
    if (std::FILE* f = Log()) {
        std::fprintf(f, "%s %.*s %d-%d %d\n", kind, name[0],
                     reinterpret_cast<const char*>(name + 1), era, topic, count);
        std::fclose(f);
    }
}

} // namespace

#define FAKE_EXPORT extern "C" __attribute__((visibility("default")))

FAKE_EXPORT void Test(const unsigned char* name, uint8_t era, uint8_t topic, uint8_t count) {
    Print("Test", name, era, topic, count);
}
FAKE_EXPORT void Spoj(const unsigned char* name, uint8_t era, uint8_t topic, uint8_t count) {
    Print("Spoj", name, era, topic, count);
}
FAKE_EXPORT void Spr(const unsigned char* name, uint8_t era, uint8_t topic, uint8_t count) {
    Print("Spr", name, era, topic, count);
}
FAKE_EXPORT void Chyby(uint8_t on) {
    if (std::FILE* f = Log()) {
        std::fprintf(f, "Chyby %d\n", on);
        std::fclose(f);
    }
}
