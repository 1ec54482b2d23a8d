// Leaving the opening for the title on Start, with the skip-to-title flag
// (gSkipToTitle, scenes/SceneValues.h) set so that the title scene begins
// past its logo animation.
#pragma once

class Event;

// Start leaves `part`, an opening scene, for the title: the scene stops
// (_active := 0) with its music, all keys are flushed, and a new title state
// becomes the current state, active, without being added to the list of
// states; the skip-to-title flag := 1.
void SkipToTitle(Event& part);
