#pragma once
// The photograph of a picture task is named by the fifth line of its group in
// obr.dat, which a teacher may write. The name stands for a file in the
// photograph folder and nothing else: a name that could reach outside it is
// never opened.
#include <optional>
#include <string>

// Whether a name is a plain file name: not empty, no "/" or "\", not "." or
// "..", and no NUL byte (which would end the path early).
bool IsSafePhotoName(const std::string& name);

// The asset path of a photograph ("bmp\foto\" + name), or nothing for a name
// that is not a plain file name.
std::optional<std::string> PhotoAssetPath(const std::string& name);
