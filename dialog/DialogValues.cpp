#include "dialog/DialogValues.h"

int gMessageSpeed = 3;
int gDialogOpen = 0;

void ResetDialogValues() {
  gMessageSpeed = 3;
  gDialogOpen = 0;
}
