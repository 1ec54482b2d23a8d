// Fatal run-time errors travel as exceptions up to RunProgram, which prints
// the message and turns it into the exit status.
#include "platform/Fatal.h"

namespace platform {

void RuntimeError(const std::string& message) { throw FatalError(message); }

}  // namespace platform
