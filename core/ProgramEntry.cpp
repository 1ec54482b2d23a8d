#include "core/ProgramEntry.h"

#include "core/GameMain.h"

int ProgramEntry() {
  // The platform's services are started by platform::RunProgram before it
  // calls this entry. GameMain runs at most once per process, and with it
  // this entry: a repeated call returns 0 at once.
  GameMain();
  return 0;
}
