// The hero's talk probe: the character in front of the hero is spoken to.
#include "objects/Brem.h"
#include "world/Map.h"

int actBrem::ColCheckNPC(int code, int d) {
  if (CurrentRoom() == nullptr) return 0;
  int dx = 0;
  int dy = 0;
  if (!ProbeOffsetOf(code, d, dx, dy)) return 0;
  return GetNPCDialog(dx, dy);
}
