/*
 * Turns file bytes into hashes, writes list lines and reads them back into a map. ManifestLine
 * keeps the path as given and ParseManifest normalises it, so a lookup in the map has to go
 * through ManifestKey as well.
 */
#include "Manifest.h"

#include "Os.h"

#include <cctype>

std::string ContentHash(std::string_view bytes) {
    static const char* kDigits = "0123456789abcdef";
    const std::uint64_t h = os::Fnv1a64(bytes);
    std::string out(16, '0');
    // Takes the highest four bits first, so leading zeros stay and the length is 16 every time.
    for (int i = 0; i < 16; ++i)
        out[i] = kDigits[(h >> (60 - 4 * i)) & 0xF];
    return out;
}

std::string ManifestKey(std::string_view assetPath) {
    std::string key(assetPath);
    for (char& c : key)
        c = c == '/' ? '\\' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return key;
}

std::string ManifestLine(std::string_view hash, std::string_view assetPath) {
    return std::string(hash) + " " + std::string(assetPath) + "\n";
}

std::map<std::string, std::string> ParseManifest(std::string_view text) {
    std::map<std::string, std::string> out;
    while (!text.empty()) {
        const size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        // The shortest valid line has 16 digits, a space and one path character.
        if (line.size() < 18 || line[16] != ' ') continue;
        const std::string_view hash = line.substr(0, 16);
        bool hex = true;
        for (char c : hash)
            hex = hex && ((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'));
        // If a path occurs twice, the later line wins.
        if (hex) out[ManifestKey(line.substr(17))] = std::string(hash);
    }
    return out;
}
