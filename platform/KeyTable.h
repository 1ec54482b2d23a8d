// Our table between Windows virtual-key codes (0..255) and SDL scancodes.
// Scancodes name key positions, so the keys are those of a US keyboard
// whatever layout is active. Some codes stand for two keys (the generic
// Shift, Ctrl and Alt codes; Enter for both Enter keys).
#pragma once

#include <vector>

namespace platform {

// The scancodes of the keys that produce `virtualKey`; empty when no key does.
const std::vector<int>& ScancodesForVirtualKey(int virtualKey);
// The virtual-key codes that the key `scancode` produces (empty for none).
const std::vector<int>& VirtualKeysForScancode(int scancode);
// True when some key on this machine produces `virtualKey`.
bool VirtualKeyHasKey(int virtualKey);

}  // namespace platform
