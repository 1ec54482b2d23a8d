// Leaving the opening for the title on Start, and the skip-to-title flag:
// set when Start leaves an opening part, so that the title scene begins past
// its logo animation; the title scene reads and clears it.
#pragma once

class Event;

// The game-wide values of the scenes, each with its start-of-program value;
// ResetSceneValues (core/Links.h) puts them back by assigning a fresh
// SceneValues.
struct SceneValues {
  int skipToTitle = 0;
};

extern SceneValues gSceneValues;

inline int& gSkipToTitle = gSceneValues.skipToTitle;

// Start leaves `part`, an opening scene, for the title: the scene stops
// (_active := 0) with its music, all keys are flushed, and a new title state
// becomes the current state, active, without being added to the list of
// states; the skip-to-title flag := 1.
void SkipToTitle(Event& part);
