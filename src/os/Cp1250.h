#pragma once
// Windows-1250 is the code page of every text the program keeps (data files,
// names, the report). These convert between it and UTF-8.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// The Unicode code point of a Windows-1250 byte; 0 for the five unassigned bytes.
char32_t CodepointFromCp1250(unsigned char byte);

// The Windows-1250 byte of a code point, or nothing when the code page lacks it.
std::optional<unsigned char> Cp1250FromCodepoint(char32_t cp);

std::string Cp1250ToUtf8(std::string_view text);

// Converts UTF-8 to Windows-1250. When a character cannot be held (or the
// UTF-8 is malformed) returns nothing and sets *badOffset to its byte offset.
std::optional<std::string> Utf8ToCp1250(std::string_view utf8, size_t* badOffset = nullptr);

// Decodes one UTF-8 sequence at `pos`; advances pos. Returns nothing on a
// malformed sequence (pos then points past the offending byte).
std::optional<char32_t> DecodeUtf8(std::string_view s, size_t& pos);
void AppendUtf8(std::string& out, char32_t cp);

// Whether the bytes are well-formed UTF-8.
bool IsValidUtf8(std::string_view s);
