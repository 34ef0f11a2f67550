#include "IniFile.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    TIniFile ini(std::string_view(reinterpret_cast<const char*>(data), size));
    ini.ReadString("KRO", "CD", "");
    ini.ReadString("kro", "hd", "x");
    return 0;
}
