// The virtual-key table: one row per Windows virtual-key code that has a key
// on a Linux keyboard.
#include "platform/KeyTable.h"

#include <SDL_scancode.h>

#include <array>

namespace platform {
namespace {

// One virtual-key code and up to two scancodes that produce it.
struct Row {
  int virtualKey;
  SDL_Scancode first;
  SDL_Scancode second;  // SDL_SCANCODE_UNKNOWN when only one key produces it
};

// Marks an unused second slot. Add skips it, so it never enters either table.
constexpr SDL_Scancode kNone = SDL_SCANCODE_UNKNOWN;

// When two rows share a scancode, that key produces several codes. LSHIFT appears under both 0x10
// and 0xA0, so VirtualKeysForScancode returns both.
constexpr Row kFixedRows[] = {
    {0x08, SDL_SCANCODE_BACKSPACE, kNone},
    {0x09, SDL_SCANCODE_TAB, kNone},
    {0x0C, SDL_SCANCODE_CLEAR, kNone},
    {0x0D, SDL_SCANCODE_RETURN, SDL_SCANCODE_KP_ENTER},
    {0x10, SDL_SCANCODE_LSHIFT, SDL_SCANCODE_RSHIFT},
    {0x11, SDL_SCANCODE_LCTRL, SDL_SCANCODE_RCTRL},
    {0x12, SDL_SCANCODE_LALT, SDL_SCANCODE_RALT},
    {0x13, SDL_SCANCODE_PAUSE, kNone},
    {0x14, SDL_SCANCODE_CAPSLOCK, kNone},
    {0x1B, SDL_SCANCODE_ESCAPE, kNone},
    {0x20, SDL_SCANCODE_SPACE, kNone},
    {0x21, SDL_SCANCODE_PAGEUP, kNone},
    {0x22, SDL_SCANCODE_PAGEDOWN, kNone},
    {0x23, SDL_SCANCODE_END, kNone},
    {0x24, SDL_SCANCODE_HOME, kNone},
    {0x25, SDL_SCANCODE_LEFT, kNone},
    {0x26, SDL_SCANCODE_UP, kNone},
    {0x27, SDL_SCANCODE_RIGHT, kNone},
    {0x28, SDL_SCANCODE_DOWN, kNone},
    {0x29, SDL_SCANCODE_SELECT, kNone},
    {0x2B, SDL_SCANCODE_EXECUTE, kNone},
    {0x2C, SDL_SCANCODE_PRINTSCREEN, kNone},
    {0x2D, SDL_SCANCODE_INSERT, kNone},
    {0x2E, SDL_SCANCODE_DELETE, kNone},
    {0x2F, SDL_SCANCODE_HELP, kNone},
    {0x5B, SDL_SCANCODE_LGUI, kNone},
    {0x5C, SDL_SCANCODE_RGUI, kNone},
    {0x5D, SDL_SCANCODE_APPLICATION, kNone},
    {0x5F, SDL_SCANCODE_SLEEP, kNone},
    {0x6A, SDL_SCANCODE_KP_MULTIPLY, kNone},
    {0x6B, SDL_SCANCODE_KP_PLUS, kNone},
    {0x6D, SDL_SCANCODE_KP_MINUS, kNone},
    {0x6E, SDL_SCANCODE_KP_PERIOD, kNone},
    {0x6F, SDL_SCANCODE_KP_DIVIDE, kNone},
    {0x90, SDL_SCANCODE_NUMLOCKCLEAR, kNone},
    {0x91, SDL_SCANCODE_SCROLLLOCK, kNone},
    {0xA0, SDL_SCANCODE_LSHIFT, kNone},
    {0xA1, SDL_SCANCODE_RSHIFT, kNone},
    {0xA2, SDL_SCANCODE_LCTRL, kNone},
    {0xA3, SDL_SCANCODE_RCTRL, kNone},
    {0xA4, SDL_SCANCODE_LALT, kNone},
    {0xA5, SDL_SCANCODE_RALT, kNone},
    {0xA6, SDL_SCANCODE_AC_BACK, kNone},
    {0xA7, SDL_SCANCODE_AC_FORWARD, kNone},
    {0xA8, SDL_SCANCODE_AC_REFRESH, kNone},
    {0xA9, SDL_SCANCODE_AC_STOP, kNone},
    {0xAA, SDL_SCANCODE_AC_SEARCH, kNone},
    {0xAB, SDL_SCANCODE_AC_BOOKMARKS, kNone},
    {0xAC, SDL_SCANCODE_AC_HOME, kNone},
    {0xAD, SDL_SCANCODE_MUTE, kNone},
    {0xAE, SDL_SCANCODE_VOLUMEDOWN, kNone},
    {0xAF, SDL_SCANCODE_VOLUMEUP, kNone},
    {0xB0, SDL_SCANCODE_AUDIONEXT, kNone},
    {0xB1, SDL_SCANCODE_AUDIOPREV, kNone},
    {0xB2, SDL_SCANCODE_AUDIOSTOP, kNone},
    {0xB3, SDL_SCANCODE_AUDIOPLAY, kNone},
    {0xB4, SDL_SCANCODE_MAIL, kNone},
    {0xB5, SDL_SCANCODE_MEDIASELECT, kNone},
    {0xB6, SDL_SCANCODE_COMPUTER, kNone},
    {0xB7, SDL_SCANCODE_CALCULATOR, kNone},
    {0xBA, SDL_SCANCODE_SEMICOLON, kNone},     // ; :
    {0xBB, SDL_SCANCODE_EQUALS, kNone},        // = +
    {0xBC, SDL_SCANCODE_COMMA, kNone},         // , <
    {0xBD, SDL_SCANCODE_MINUS, kNone},         // - _
    {0xBE, SDL_SCANCODE_PERIOD, kNone},        // . >
    {0xBF, SDL_SCANCODE_SLASH, kNone},         // / ?
    {0xC0, SDL_SCANCODE_GRAVE, kNone},         // ` ~
    {0xDB, SDL_SCANCODE_LEFTBRACKET, kNone},   // [ {
    {0xDC, SDL_SCANCODE_BACKSLASH, kNone},     // \ |
    {0xDD, SDL_SCANCODE_RIGHTBRACKET, kNone},  // ] }
    {0xDE, SDL_SCANCODE_APOSTROPHE, kNone},    // ' "
    {0xE2, SDL_SCANCODE_NONUSBACKSLASH, kNone},
};

// Both directions are built from the same Add calls, so each pair appears in both tables and the
// two lookups agree. One is indexed by virtual-key code (0..255), the other by SDL scancode.
struct Tables {
  std::array<std::vector<int>, 256> byVirtualKey;
  std::array<std::vector<int>, SDL_NUM_SCANCODES> byScancode;

  void Add(int virtualKey, SDL_Scancode scancode) {
    if (scancode == kNone) return;
    // Precondition: virtualKey is below 256 and scancode is a real scancode. Every call in the
    // constructor keeps this.
    byVirtualKey[virtualKey].push_back(scancode);
    byScancode[scancode].push_back(virtualKey);
  }

  Tables() {
    for (const Row& row : kFixedRows) {
      Add(row.virtualKey, row.first);
      Add(row.virtualKey, row.second);
    }
    // Digits: '0' is 0x30, but SDL numbers the row 1..9, 0.
    Add(0x30, SDL_SCANCODE_0);
    // For d = 1 this adds 0x31 with SDL_SCANCODE_1; for d = 9 it adds 0x39 with SDL_SCANCODE_9.
    for (int d = 1; d <= 9; ++d) Add(0x30 + d, static_cast<SDL_Scancode>(SDL_SCANCODE_1 + d - 1));
    // Letters run together in both numberings: 0x41 + l pairs with SDL_SCANCODE_A + l, so 0x5A
    // gets SDL_SCANCODE_Z.
    for (int l = 0; l < 26; ++l) Add(0x41 + l, static_cast<SDL_Scancode>(SDL_SCANCODE_A + l));
    // Numeric keypad digits, same ordering quirk as the main row.
    Add(0x60, SDL_SCANCODE_KP_0);
    for (int d = 1; d <= 9; ++d) Add(0x60 + d, static_cast<SDL_Scancode>(SDL_SCANCODE_KP_1 + d - 1));
    // F1..F12 take 0x70..0x7B, paired with SDL_SCANCODE_F1 + f.
    for (int f = 0; f < 12; ++f) Add(0x70 + f, static_cast<SDL_Scancode>(SDL_SCANCODE_F1 + f));
    // F13..F24 continue at 0x7C..0x87. They are counted from SDL_SCANCODE_F13, not on from F12.
    for (int f = 0; f < 12; ++f) Add(0x7C + f, static_cast<SDL_Scancode>(SDL_SCANCODE_F13 + f));
  }
};

// Built on the first lookup. As a function-local static, C++ guarantees it is built only once,
// even if the first calls are concurrent.
const Tables& Get() {
  static const Tables tables;
  return tables;
}

// Returned for out-of-range arguments. It lives at namespace scope, so the returned reference
// stays valid for the whole program.
const std::vector<int> kEmpty;

}  // namespace

const std::vector<int>& ScancodesForVirtualKey(int virtualKey) {
  // Range-checked before indexing, so any int is accepted: -1 or 256 gives an empty list.
  if (virtualKey < 0 || virtualKey > 255) return kEmpty;
  return Get().byVirtualKey[virtualKey];
}

const std::vector<int>& VirtualKeysForScancode(int scancode) {
  // The same for scancodes: anything outside 0..SDL_NUM_SCANCODES-1 gives an empty list.
  if (scancode < 0 || scancode >= SDL_NUM_SCANCODES) return kEmpty;
  return Get().byScancode[scancode];
}

// False for codes with no row, such as 0x2A, and for anything outside 0..255.
bool VirtualKeyHasKey(int virtualKey) { return !ScancodesForVirtualKey(virtualKey).empty(); }

}  // namespace platform
