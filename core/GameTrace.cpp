#include "core/RunnerHooks.h"

void AppendGameTrace(std::string& line) { (void)line; }
void SetStartWithNewGame(bool enabled) { (void)enabled; }
