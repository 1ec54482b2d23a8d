// The scenes' side of the opening's call (core/Links.h).
#include "core/Links.h"
#include "scenes/IntroState.h"

std::shared_ptr<State> CreateIntroState() { return std::make_shared<IntroState>(); }
