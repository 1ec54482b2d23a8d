#include "objects/ObjectValues.h"

#include "core/Links.h"

ObjectValues gObjectValues;

// --- called by the core (core/Links.h) ---

void ResetObjectValues() { gObjectValues = ObjectValues{}; }
