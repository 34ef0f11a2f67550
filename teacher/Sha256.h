#pragma once
// SHA-256, for the hashes of the page's own style and script that its
// Content-Security-Policy names.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

std::array<uint8_t, 32> Sha256(std::string_view bytes);

// Base64 with padding, as a CSP source "'sha256-…'" wants the digest.
std::string Base64(const uint8_t* bytes, size_t size);
