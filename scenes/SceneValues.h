// The game-wide values of the scenes: the skip-to-title flag, set when Start
// leaves an opening part, so that the title scene begins past its logo
// animation; the title scene reads and clears it.
#pragma once

// The values, each with its start-of-program value; ResetSceneValues
// (core/Links.h) puts them back by assigning a fresh SceneValues.
struct SceneValues {
  int skipToTitle = 0;
};

extern SceneValues gSceneValues;

// The names the game reads and writes the values by.
inline int& gSkipToTitle = gSceneValues.skipToTitle;
