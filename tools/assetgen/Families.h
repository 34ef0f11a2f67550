#pragma once
// What the generator writes beside the drawn pictures of src/pictures.
#include "Output.h"

#include <filesystem>

void DrawSounds(AssetWriter& out);
// The photographs of the picture tasks from their prepared sources.
void DrawPhotographs(AssetWriter& out, const std::filesystem::path& sources);
