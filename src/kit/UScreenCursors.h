#pragma once
// The three cursors the screens give their controls by number: 1 arrow
// (nothing to click), 2 hand (can be clicked), 3 help (opens the help).
void LoadCursors();
