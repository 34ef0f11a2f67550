#pragma once
// The list of the pictures and cursors that the generator drew into a tree,
// kept at the tree's root (Asset::Drawings): one line per file, the hash of
// the file's bytes and its asset path. A file whose bytes no longer match its
// line was replaced by hand, and the program shows it as it is instead of
// drawing it anew.
#include <map>
#include <string>
#include <string_view>

// The hash of a file's bytes as the list holds it: 16 lowercase hex digits.
std::string ContentHash(std::string_view bytes);

// An asset path as the list compares it: lower case, "\" as the separator.
std::string ManifestKey(std::string_view assetPath);

std::string ManifestLine(std::string_view hash, std::string_view assetPath);

// Key (ManifestKey of the path) -> hash. A line that is not a hash, one space
// and a path is left out.
std::map<std::string, std::string> ParseManifest(std::string_view text);
