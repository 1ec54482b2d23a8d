// The state that the title hands over to when Start is accepted.
#pragma once

#include <memory>

class State;

// A new file-select state (not yet initialized).
std::shared_ptr<State> CreateTitleFileSelect();
