#include "core/ProgramEntry.h"

#include "core/GameMain.h"

namespace {
bool gProgramEntryRan = false;
}  // namespace

int ProgramEntry() {
  if (gProgramEntryRan) return 0;
  gProgramEntryRan = true;
  // The platform's services are started by platform::RunProgram before it
  // calls this entry.
  GameMain();
  return 0;
}
