// Stand-in for the hand-over from the departing fairy to Tolvra's
// introduction: no story character of the room takes it up yet.
#include "core/Object.h"
#include "objects/Fairy2.h"

void OnFairyDeparted(ObjectList& roomObjects) { (void)roomObjects; }
