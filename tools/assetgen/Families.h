#pragma once
// The picture families of the asset tree, each drawn and written by one call.
#include "Output.h"

void DrawGameScreens(AssetWriter& out); // header buttons, markers, bubble, game backgrounds
void DrawMenu(AssetWriter& out);        // menu background, eras, topic buttons
void DrawTitles(AssetWriter& out);      // the 96 title pictures of the game screens
void DrawSetup(AssetWriter& out);       // setup backgrounds, tiles, counts, strips, samples
void DrawPages(AssetWriter& out);       // title picture, credits, help pages
void DrawCursors(AssetWriter& out);
void DrawSounds(AssetWriter& out);
// The program's icon for the desktop menu, as DIR/<n>x<n>/apps/orvalda-kronela.png.
void DrawIcons(const std::string& dir);
// The photographs of the picture tasks from their prepared sources.
void DrawPhotographs(AssetWriter& out, const std::filesystem::path& sources);

// Height of the topic buttons of an era, chosen to fill the gaps between
// their tops on the menu.
int TopicButtonHeight(int era);
