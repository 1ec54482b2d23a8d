// Keyboard state by virtual-key code, fed by the backends' key events.
#include "platform/Keyboard.h"

#include <array>

#include "platform/Display.h"
#include "platform/KeyTable.h"

namespace platform {
namespace {

struct KeyState {
  std::array<bool, 256> held{};
  std::array<int, 256> hits{};
};

KeyState& Keys() {
  static KeyState keys;
  return keys;
}

bool Known(int virtualKey) { return virtualKey >= 0 && virtualKey <= 255 && VirtualKeyHasKey(virtualKey); }

}  // namespace

int KeyDown(int virtualKey) {
  ProcessMessages();
  return Known(virtualKey) && Keys().held[virtualKey] ? 1 : 0;
}

int KeyHit(int virtualKey) {
  ProcessMessages();
  if (!Known(virtualKey)) return 0;
  int hits = Keys().hits[virtualKey];
  Keys().hits[virtualKey] = 0;
  return hits;
}

// Forgets what has been delivered so far; events still waiting in the
// backend (a scripted key of this pass) arrive with the next query.
void FlushKeys() { Keys() = KeyState{}; }

void OnKeyEvent(int virtualKey, bool down, bool repeat) {
  if (repeat || !Known(virtualKey)) return;
  KeyState& keys = Keys();
  // A press counts once, when the key goes down; a second down event for a
  // held key (a generic code reached by its second key) is no new press.
  if (down && !keys.held[virtualKey]) ++keys.hits[virtualKey];
  keys.held[virtualKey] = down;
}

}  // namespace platform
