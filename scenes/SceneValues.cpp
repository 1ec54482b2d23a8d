#include "scenes/SceneValues.h"

#include "core/Links.h"

SceneValues gSceneValues;

// --- called by the core (core/Links.h) ---

void ResetSceneValues() { gSceneValues = SceneValues{}; }
