#include "effects/EffectsValues.h"

#include "core/Links.h"

EffectsValues gEffectsValues;

// --- called by the core (core/Links.h) ---

void ResetEffectsValues() { gEffectsValues = EffectsValues{}; }
