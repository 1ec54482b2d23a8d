#include "core/RunnerHooks.h"

void AppendPlayTrace(std::string& line) { (void)line; }
