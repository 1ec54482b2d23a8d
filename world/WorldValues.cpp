#include "world/WorldValues.h"

#include "core/Links.h"
#include "world/Room.h"

WorldValues gWorldValues;

// --- called by the core (core/Links.h) ---

void ResetWorldValues() { gWorldValues = WorldValues{}; }
