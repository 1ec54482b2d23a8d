// One line of the runner's trace, for the pass just presented.
#pragma once

#include <string>

namespace sim {

// "pass=N window=WxH caption=\"...\" clear=R,G,B" followed by the game's and
// play's own fields.
std::string TraceLine(int pass);

}  // namespace sim
