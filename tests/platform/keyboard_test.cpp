/*
 * Tests keyboard state fed by OnKeyEvent and read by KeyDown and KeyHit, and the table linking
 * virtual-key codes to scancodes. KeyDown reports whether a key is held. KeyHit returns the
 * presses counted since that key's last KeyHit and resets the count. Repeat-flagged events add no
 * hits, and FlushKeys clears both the held state and the counts. SetUp removes any backend and
 * flushes, and TearDown flushes, so no key state passes between tests.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/Backend.h"
#include "platform/KeyTable.h"
#include "platform/Keyboard.h"

namespace {

class KeyboardTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // With no backend, only the OnKeyEvent calls below change key state.
    platform::SetBackend(nullptr);
    platform::FlushKeys();
  }
  void TearDown() override { platform::FlushKeys(); }
};

// The two flags are passed to OnKeyEvent as they stand.
struct Event {
  bool down;
  bool repeat;
};

TEST_F(KeyboardTest, HitsCountPressesSinceTheLastQuery) {
  struct Case {
    const char* name;
    std::vector<Event> events;
    int hits;
    int held;
  };
  // In the last two cases a repeat-flagged press after a release neither counts a hit nor marks
  // the key held, and a release alone does nothing.
  const Case cases[] = {
      {"nothing", {}, 0, 0},
      {"held", {{true, false}}, 1, 1},
      {"press and release in one frame", {{true, false}, {false, false}}, 1, 0},
      {"two taps", {{true, false}, {false, false}, {true, false}, {false, false}}, 2, 0},
      {"auto-repeat", {{true, false}, {true, true}, {true, true}}, 1, 1},
      {"repeat after release", {{true, false}, {false, false}, {true, true}}, 1, 0},
      {"release only", {{false, false}}, 0, 0},
  };
  const int kA = 'A';
  for (const Case& c : cases) {
    // All cases share key A, so each starts from a flush.
    platform::FlushKeys();
    for (const Event& e : c.events) platform::OnKeyEvent(kA, e.down, e.repeat);
    EXPECT_EQ(platform::KeyDown(kA), c.held) << c.name;
    EXPECT_EQ(platform::KeyHit(kA), c.hits) << c.name;
    EXPECT_EQ(platform::KeyHit(kA), 0) << c.name << ": the query resets the count";
    EXPECT_EQ(platform::KeyDown(kA), c.held) << c.name << ": the query keeps the held state";
  }
}

TEST_F(KeyboardTest, KeysAreCountedSeparately) {
  platform::OnKeyEvent(0x26, true, false);  // up
  platform::OnKeyEvent(0x28, true, false);  // down
  platform::OnKeyEvent(0x28, false, false);
  // A code never pressed reports no hit, and 0x28 still counts its hit after its release.
  EXPECT_EQ(platform::KeyHit(0x25), 0);
  EXPECT_EQ(platform::KeyDown(0x26), 1);
  EXPECT_EQ(platform::KeyHit(0x28), 1);
  EXPECT_EQ(platform::KeyHit(0x26), 1);
}

TEST_F(KeyboardTest, FlushForgetsHeldKeysAndPendingHits) {
  platform::OnKeyEvent('S', true, false);
  platform::OnKeyEvent('F', true, false);
  platform::OnKeyEvent('F', false, false);
  platform::FlushKeys();
  EXPECT_EQ(platform::KeyDown('S'), 0);
  EXPECT_EQ(platform::KeyHit('S'), 0);
  EXPECT_EQ(platform::KeyHit('F'), 0);
}

TEST_F(KeyboardTest, CodesWithoutAKeyAreNeverPressed) {
  // The list includes negative codes, codes above 255 and codes inside the range that have no key.
  // None of them is ever held or hit.
  for (int code : {-1, 0, 0x07, 0xFF, 256, 999}) {
    platform::OnKeyEvent(code, true, false);
    EXPECT_EQ(platform::KeyDown(code), 0) << code;
    EXPECT_EQ(platform::KeyHit(code), 0) << code;
  }
}

TEST(KeyTableTest, EveryKeyOfTheKeyboardHasItsCode) {
  std::vector<int> codes = {0x08, 0x09, 0x0D, 0x10, 0x11, 0x12, 0x13, 0x14, 0x1B, 0x20, 0x21, 0x22,
                            0x23, 0x24, 0x25, 0x26, 0x27, 0x28, 0x2C, 0x2D, 0x2E, 0x5B, 0x5C, 0x5D,
                            0x6A, 0x6B, 0x6D, 0x6E, 0x6F, 0x90, 0x91, 0xA0, 0xA1, 0xA2, 0xA3, 0xA4,
                            0xA5, 0xBA, 0xBB, 0xBC, 0xBD, 0xBE, 0xBF, 0xC0, 0xDB, 0xDC, 0xDD, 0xDE};
  for (int c = '0'; c <= '9'; ++c) codes.push_back(c);
  for (int c = 'A'; c <= 'Z'; ++c) codes.push_back(c);
  for (int c = 0x60; c <= 0x69; ++c) codes.push_back(c);  // numeric keypad digits
  for (int c = 0x70; c <= 0x87; ++c) codes.push_back(c);  // F1 to F24
  std::vector<int> scancodes;
  for (int code : codes) {
    ASSERT_TRUE(platform::VirtualKeyHasKey(code)) << code;
    // Round trip: every scancode of a code must map back to a list that holds that code.
    for (int scancode : platform::ScancodesForVirtualKey(code)) {
      const auto& back = platform::VirtualKeysForScancode(scancode);
      EXPECT_NE(std::find(back.begin(), back.end(), code), back.end()) << code;
      // Only the generic modifier codes share a key with another code.
      if (code < 0x10 || code > 0x12) scancodes.push_back(scancode);
    }
  }
  // After sorting, adjacent_find finds any scancode that two codes were both given.
  std::sort(scancodes.begin(), scancodes.end());
  EXPECT_EQ(std::adjacent_find(scancodes.begin(), scancodes.end()), scancodes.end()) << "two codes share a key";
  // Shift and Enter each map to two scancodes.
  EXPECT_EQ(platform::ScancodesForVirtualKey(0x10).size(), 2u);  // either Shift
  EXPECT_EQ(platform::ScancodesForVirtualKey(0x0D).size(), 2u);  // either Enter
  // These codes, in range or not, have no key.
  for (int code : {0x00, 0x01, 0x07, 0x0A, 0xFF, -5, 300}) EXPECT_FALSE(platform::VirtualKeyHasKey(code)) << code;
}

}  // namespace
