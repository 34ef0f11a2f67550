#pragma once
// The program names its files as Windows did ("BMP\tabs\3_2_t.bmp", any letter
// case); on Linux each part is looked up without regard to case.
#include <string>

// Turns a path of the program's own under `baseDir` into a real path. Each
// part is matched exactly first, then without regard to letter case; a part
// that matches nothing is kept as written, so the caller's open fails with
// that name. A ".." part never climbs out of `baseDir`.
std::string ResolveCaseInsensitive(const std::string& baseDir, const std::string& programPath);
