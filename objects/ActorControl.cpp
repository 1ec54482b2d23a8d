/*
 * Updates six held-frame counters from the keys configured in gKeys, once per frame, so 1 marks
 * the frame a key went down.
 */
#include "objects/ActorControl.h"

#include "core/Globals.h"
#include "platform/Keyboard.h"

namespace {

// Any release resets the counter to 0.
void Count(int& counter, int key) {
  if (platform::KeyDown(key) != 0) {
    ++counter;
  } else {
    counter = 0;
  }
}

}  // namespace

int ActorControl::GetInput(int& right, int& left, int& up, int& down, int& a, int& b) {
  if (_active == 0) return 0;
  Count(right, gKeys.right);
  Count(left, gKeys.left);
  Count(up, gKeys.up);
  Count(down, gKeys.down);
  Count(a, gKeys.a);
  Count(b, gKeys.b);
  return 0;
}
