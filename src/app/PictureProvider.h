#pragma once
// The program's pictures at the display's scale: a picture of the installed
// tree that the generator drew (its bytes still match the tree's list of
// drawings) is drawn anew at the scale and kept in a cache; a photograph comes
// from its larger file; anything else is left to the toolkit to stretch.
#include "Graphics.h"

#include <string>

// What the provider did, for the tests.
struct PictureProviderCounts {
    int Draws = 0;      // pictures drawn
    int CacheReads = 0; // pictures taken from the cache
};

// cdDir: the asset directory as the program's paths begin with it (CdDir).
// cacheDir: the program's cache folder (os::CacheDir()); the pictures go into
// a folder in it named after the scale and the tree's list of drawings.
tk::PictureProvider MakePictureProvider(const std::string& cdDir, const std::string& cacheDir,
                                        PictureProviderCounts* counts = nullptr);
