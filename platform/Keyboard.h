// Keyboard polling by Windows virtual-key codes (0..255). Codes outside that
// range, or without a key on this machine, are never pressed. Every query
// processes pending messages first.
#pragma once

namespace platform {

// 1 while the key is held, else 0.
int KeyDown(int virtualKey);
// Presses of the key since the previous KeyHit of that key (auto-repeat not
// counted; a press and release between two queries still counts).
int KeyHit(int virtualKey);
// Forgets every held key and pending hit.
void FlushKeys();

// Called by the backends when a key changes. `repeat` events are ignored.
void OnKeyEvent(int virtualKey, bool down, bool repeat);

}  // namespace platform
