// The dialog box's fields in the runner's trace: the open flag, and the
// index of the text shown while a dialog is open.
#include "core/Globals.h"
#include "core/RunnerHooks.h"
#include "dialog/DialogSystem.h"
#include "dialog/DialogValues.h"

void AppendDialogTrace(std::string& line) {
  line += " dialog=" + std::to_string(gDialogOpen);
  if (gDialogOpen != 0) line += " dialogid=" + std::to_string(gDialog->_stringID);
}
