// The dialog box's field in the runner's trace.
#include "core/RunnerHooks.h"
#include "dialog/DialogValues.h"

void AppendDialogTrace(std::string& line) { line += " dialog=" + std::to_string(gDialogOpen); }
