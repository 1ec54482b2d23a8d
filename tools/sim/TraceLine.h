// One line of the runner's trace, for the pass just presented.
#pragma once

#include <string>

#include "platform/PixelBuffer.h"

namespace sim {

// "pass=N window=WxH caption=\"...\" clear=R,G,B" followed by the game's and
// play's own fields, the sounds started and the channels playing; with
// `picture`, its checksum last.
std::string TraceLine(int pass, const platform::PixelBuffer* picture);

}  // namespace sim
