// A stand-in for the print library: each call the program makes is noted as
// a line in the file ORVALDA_FAKE_PRINT_LOG names, and nothing is printed.
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>

namespace {

void Note(const std::string& line) {
    if (const char* path = std::getenv("ORVALDA_FAKE_PRINT_LOG"))
        std::ofstream(path, std::ios::app) << line << "\n";
}

void Print(const char* kind, const unsigned char* name, uint8_t era, uint8_t topic, uint8_t count) {
    Note(std::string(kind) + " " + std::string(reinterpret_cast<const char*>(name) + 1, name[0]) +
         " " + std::to_string(era) + "-" + std::to_string(topic) + " " + std::to_string(count));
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
    Note("Chyby " + std::to_string(on));
}
