// The game executable: the window backend, run from the executable's folder.
#include "core/ProgramEntry.h"
#include "platform/Backend.h"
#include "platform/Startup.h"

int main() {
  platform::SetWorkingDirectory(platform::ExecutableFolder());
  platform::SetBackend(platform::CreateWindowBackend());
  return platform::RunProgram(ProgramEntry);
}
