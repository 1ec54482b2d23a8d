// The dialog box's side of the calls the core makes (core/Links.h).
#include "core/Globals.h"
#include "core/Links.h"
#include "dialog/DialogSystem.h"

void CreateDialogBox() { gDialog = std::make_shared<dialogsystem>(); }

void UpdateDialogBox() {
  if (gDialog) gDialog->Update();
}
