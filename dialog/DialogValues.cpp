#include "dialog/DialogValues.h"

#include "core/Links.h"

DialogValues gDialogValues;

// --- called by the core (core/Links.h) ---

void ResetDialogValues() { gDialogValues = DialogValues{}; }

void SetMessageSpeed(int speed) { gMessageSpeed = speed; }
