// The calls of core/Links.h that no part provides yet: each does nothing or
// returns an empty value. A part that provides one defines it in its own
// folder (world/WorldLinks.cpp, objects/ObjectLinks.cpp, ...) and its
// stand-in here is removed.
#include "core/Links.h"

#include "core/Globals.h"

