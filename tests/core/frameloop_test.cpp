// One pass of the frame loop: the speed toggle, the zoom keys, the update
// and draw of the current state and the active-state count.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "CoreTestSupport.h"
#include "core/DisplaySetup.h"
#include "core/GameManager.h"
#include "core/Globals.h"
#include "core/ImageManager.h"
#include "core/LayerImage.h"
#include "core/State.h"
#include "platform/DebugLog.h"
#include "platform/Display.h"
#include "platform/Graphics.h"

namespace {

// Drives GameManager::RunPass on the headless platform, whose scripted keys arrive at given frames
// and whose afterPresent hook sees each presented picture. The tests check the speed key's
// refresh-rate toggle, the zoom keys' window size and caption, and the clear colours. They also
// check that a state made current during a pass draws in that pass and outlives its own call.
// Others cover the active-state count, the fade cover, and the scaling or replacing of the frame
// when it is shown.
constexpr int kSpeed = 81;

// One check after a given pass: the zoom in both axes, the window width (the height follows as
// width * 144 / 160), the caption, gRefreshRate and the window's own refresh rate.
struct After {
  int pass;
  int zoom;
  int width;
  std::string title;
  int storedRate;
  int windowRate;
};

// One scripted run. The checks must be in rising pass order, because the run loop ends only once
// every check has been met.
struct KeyCase {
  const char* name;
  int effects;
  int startZoom;
  std::vector<platform::ScriptedKey> keys;
  std::vector<After> expected;
};

// A tap is a down and an up in the same frame, so each call counts as one press.
void Press(std::vector<platform::ScriptedKey>& keys, int frame, int vk) {
  keys.push_back({frame, vk, true});
  keys.push_back({frame, vk, false});
}

std::vector<platform::ScriptedKey> Presses(std::vector<std::pair<int, int>> presses) {
  std::vector<platform::ScriptedKey> keys;
  for (auto [frame, vk] : presses) Press(keys, frame, vk);
  return keys;
}

// The speed key toggles between 65535 and 60, so two taps in one pass cancel out. Two zoom keys in
// one pass take effect over two passes: with 3 and then 1 queued, pass 0 shows zoom 1 and pass 1
// shows zoom 3. With the effects off, a zoom key changes only the caption. In fast mode, a zoom
// key reopens the window at 60 while gRefreshRate stays 65535.
TEST(FrameLoop, SpeedAndZoomKeysTable) {
  const KeyCase cases[] = {
      {"speed key once", 1, 3, Presses({{0, kSpeed}}),
       {{0, 3, 480, "Varnholt", 65535, 65535}}},
      {"speed key twice in one pass", 1, 3, Presses({{0, kSpeed}, {0, kSpeed}}),
       {{0, 3, 480, "Varnholt", 60, 60}}},
      {"speed key on, then off", 1, 2, Presses({{0, kSpeed}, {1, kSpeed}}),
       {{0, 2, 320, "Varnholt", 65535, 65535}, {1, 2, 320, "Varnholt", 60, 60}}},
      {"keys 1 and 3 in one pass", 1, 2, Presses({{0, 51}, {0, 49}}),
       {{0, 1, 160, "Varnholt", 60, 60}, {1, 3, 480, "Varnholt (Zoomed 3x)", 60, 60}}},
      {"zoom keys with the effects off", 0, 1, Presses({{0, 52}}),
       {{0, 1, 160, "Varnholt (Zoomed 4x)", 60, 60}}},
      {"zoom key 2", 1, 1, Presses({{0, 50}}), {{0, 2, 320, "Varnholt (Zoomed 2x)", 60, 60}}},
      {"zoom key in fast mode", 1, 1, Presses({{0, kSpeed}, {1, 50}, {2, kSpeed}, {3, kSpeed}}),
       {{0, 1, 160, "Varnholt", 65535, 65535},
        {1, 2, 320, "Varnholt (Zoomed 2x)", 65535, 60},
        {2, 2, 320, "Varnholt (Zoomed 2x)", 60, 60},
        {3, 2, 320, "Varnholt (Zoomed 2x)", 65535, 65535}}},
      {"the current zoom's key reopens at 60", 1, 3, Presses({{0, kSpeed}, {1, 51}}),
       {{1, 3, 480, "Varnholt (Zoomed 3x)", 65535, 60}}},
  };
  for (const auto& c : cases) {
    platform::HeadlessOptions options;
    options.keys = c.keys;
    coretest::StartHeadless(options);
    gEffects = c.effects;
    gZoomX = gZoomY = c.startZoom;
    InitGraphics();
    GameManager manager;
    size_t next = 0;
    // A pass that has no check of its own only advances the key script.
    for (int pass = 0; next < c.expected.size(); ++pass) {
      manager.RunPass();
      const After& e = c.expected[next];
      if (e.pass != pass) continue;
      ++next;
      EXPECT_EQ(gZoomX, e.zoom) << c.name << " pass " << pass;
      EXPECT_EQ(gZoomY, e.zoom) << c.name << " pass " << pass;
      EXPECT_EQ(platform::WindowWidth(), e.width) << c.name << " pass " << pass;
      EXPECT_EQ(platform::WindowHeight(), e.width * 144 / 160) << c.name << " pass " << pass;
      EXPECT_EQ(platform::WindowCaption(), e.title) << c.name << " pass " << pass;
      EXPECT_EQ(gRefreshRate, e.storedRate) << c.name << " pass " << pass;
      EXPECT_EQ(platform::WindowRefreshRate(), e.windowRate) << c.name << " pass " << pass;
    }
  }
  ResetGameValues();
}

// Turning fast mode on clears to 248, 208, 136; a later zoom key, which reopens at 60, brings back
// 248, 248, 248.
TEST(FrameLoop, ClearColourAfterTheKeys) {
  platform::HeadlessOptions options;
  options.keys = Presses({{0, kSpeed}, {1, 49}});
  coretest::StartHeadless(options);
  InitGraphics();
  GameManager manager;
  int r, g, b;
  manager.RunPass();
  platform::GetClearColor(r, g, b);
  EXPECT_EQ((std::vector<int>{r, g, b}), (std::vector<int>{248, 208, 136})) << "speed toggle";
  manager.RunPass();
  platform::GetClearColor(r, g, b);
  EXPECT_EQ((std::vector<int>{r, g, b}), (std::vector<int>{248, 248, 248})) << "zoom key";
  ResetGameValues();
}

// A zoom of 0 is raised to 1, which gives the 160 x 144 base window.
TEST(DisplaySetup, ZoomZeroOpensTheSmallestWindow) {
  coretest::StartHeadless();
  gEffects = 1;
  gZoomX = gZoomY = 0;
  InitGraphics();
  EXPECT_EQ(platform::WindowWidth(), 160);
  EXPECT_EQ(platform::WindowHeight(), 144);
  EXPECT_EQ(gZoomX, 1);
  ResetGameValues();
}

// ApplyClearColor picks the colour from the refresh rate and ignores the clear colour already set.
// SetEffectClearColor applies the same colour and also stores it in gStoredClearColor, over the
// black put there.
TEST(DisplaySetup, ClearColours) {
  coretest::StartHeadless();
  int r, g, b;
  InitGraphics();
  platform::GetClearColor(r, g, b);
  EXPECT_EQ((std::vector<int>{r, g, b}), (std::vector<int>{248, 248, 248}));
  SetRefreshRate(65535);
  EXPECT_EQ(gRefreshRate, 65535);
  platform::SetClearColor(1, 2, 3);
  ApplyClearColor();
  platform::GetClearColor(r, g, b);
  EXPECT_EQ((std::vector<int>{r, g, b}), (std::vector<int>{248, 208, 136}));
  gStoredClearColor = Color(0, 0, 0);
  SetEffectClearColor();
  platform::GetClearColor(r, g, b);
  EXPECT_EQ((std::vector<int>{r, g, b}), (std::vector<int>{248, 208, 136}));
  EXPECT_EQ(gStoredClearColor.g, 208);
  ResetGameValues();
}

// A state that records its calls and can hand over to another state.
struct Recorder : State {
  // calls is a reference, so the log must outlive the recorder.
  Recorder(std::string n, std::vector<std::string>& log) : name(std::move(n)), calls(log) {}
  int Update() override {
    calls.push_back(name + ".Update");
    if (next) gCurrentState = next;
    return 0;
  }
  int Draw() override {
    calls.push_back(name + ".Draw");
    return 0;
  }
  std::string name;
  std::vector<std::string>& calls;
  std::shared_ptr<State> next;
};

// RunPass draws whichever state is current after the update, so the first pass ends with
// second.Draw.
TEST(FrameLoop, NewStateDrawsInThePassItBecameCurrent) {
  coretest::StartHeadless();
  std::vector<std::string> calls;
  auto first = std::make_shared<Recorder>("first", calls);
  auto second = std::make_shared<Recorder>("second", calls);
  first->next = second;
  gCurrentState = first;
  GameManager manager;
  manager.RunPass();
  manager.RunPass();
  EXPECT_EQ(calls, (std::vector<std::string>{"first.Update", "second.Draw", "second.Update",
                                             "second.Draw"}));
  ResetGameValues();
}

// What happened to HandOver states, in order (kept outside the states, so
// that nothing reads a state after it is gone).
std::vector<std::string> gHandOverLog;

// A state that nothing but the current-state reference holds (as the opening
// parts are) and that makes a new state current from its Update or its Draw,
// going on with its own work afterwards.
struct HandOver : State {
  explicit HandOver(bool inDraw) : switchInDraw(inDraw) {}
  // Logging here shows whether the state was destroyed before SwitchAway finished.
  ~HandOver() override { gHandOverLog.push_back("destroyed"); }
  int Update() override {
    if (!switchInDraw) SwitchAway();
    return 0;
  }
  int Draw() override {
    if (switchInDraw) SwitchAway();
    return 0;
  }
  // Replacing gCurrentState drops the last reference to the running state, so the log line after
  // it must come before "destroyed".
  static void SwitchAway() {
    gCurrentState = std::make_shared<State>();
    gHandOverLog.push_back("still running");
  }
  bool switchInDraw;
};

// The test runs once with the switch in Update and once in Draw. Both orders must log "still
// running" first, so RunPass keeps the state alive through its call.
TEST(FrameLoop, StateThatHandsOverLivesUntilItsCallReturns) {
  for (bool inDraw : {false, true}) {
    coretest::StartHeadless();
    gHandOverLog.clear();
    gCurrentState = std::make_shared<HandOver>(inDraw);
    GameManager().RunPass();
    EXPECT_EQ(gHandOverLog, (std::vector<std::string>{"still running", "destroyed"}))
        << (inDraw ? "in Draw" : "in Update");
    EXPECT_EQ(gCurrentState->ClassName(), "State");
  }
  ResetGameValues();
}

// Each case makes the first `active` of three listed states active. Two or more log the warning
// once. After the pass every listed state is inactive, while the current state outside the list
// keeps its flag.
TEST(FrameLoop, ActiveStatesAreCountedAndCleared) {
  struct Case {
    int active;
    bool message;
  } cases[] = {{0, false}, {1, false}, {2, true}, {3, true}};
  for (const auto& c : cases) {
    coretest::StartHeadless();
    std::vector<std::string> log;
    platform::SetDebugLogSink([&log](std::string_view m) { log.emplace_back(m); });
    std::vector<std::shared_ptr<State>> states;
    for (int i = 0; i < 3; ++i) {
      states.push_back(std::make_shared<State>());
      states.back()->_active = i < c.active ? 1 : 0;
      gStates->AddLast(states.back());
    }
    gStates->AddLast(std::make_shared<Color>());  // not a state: skipped
    auto outside = std::make_shared<State>();
    outside->_active = 1;
    gCurrentState = outside;  // not in the list: not counted, not cleared
    GameManager().RunPass();
    platform::SetDebugLogSink({});
    const int messages = static_cast<int>(
        std::count(log.begin(), log.end(), "Too many active gamestates. Only one should be active."));
    EXPECT_EQ(messages, c.message ? 1 : 0) << c.active << " active";
    for (const auto& s : states) EXPECT_EQ(s->_active, 0);
    EXPECT_EQ(outside->_active, 1);
  }
  ResetGameValues();
}

// With effects 1, a fade of 1 or more covers the centre in 248, 248, 248, and a negative fade
// leaves the clear colour. Effects 0 and 2 draw no cover.
TEST(FrameLoop, FadeCoversTheWindowOnlyWithTheEffectsOn) {
  struct Case {
    int effects;
    float fade;
    uint32_t centre;  // pixel at the window's centre after the pass (before the clear)
  } cases[] = {{1, 1.0f, 0xF8F8F8}, {1, 7.0f, 0xF8F8F8}, {1, -3.0f, 0x102030}, {0, 1.0f, 0x102030},
               {2, 1.0f, 0x102030}};
  for (const auto& c : cases) {
    uint32_t seen = 0;
    platform::HeadlessOptions options;
    // The hook reads the pixel just above and to the left of the centre, before anything clears
    // the picture.
    options.afterPresent = [&seen](int, const platform::PixelBuffer& picture) {
      seen = picture.ReadPixel(picture.Width() / 2 - 1, picture.Height() / 2 - 1) & 0xFFFFFF;
    };
    coretest::StartHeadless(options);
    gEffects = c.effects;
    gZoomX = gZoomY = 2;
    InitGraphics();
    platform::SetClearColor(0x10, 0x20, 0x30);
    platform::Cls();
    gFade = c.fade;
    GameManager().RunPass();
    EXPECT_EQ(seen, c.centre) << "effects " << c.effects << " fade " << c.fade;
  }
  ResetGameValues();
}

// At zoom 3 the 1 x 1 rectangle at (10, 20) becomes the 3 x 3 block from (30, 60) to (32, 62) in a
// 480-wide window; the columns on either side keep the clear colour.
TEST(FrameLoop, EffectsScaleTheFrameByTheZoom) {
  platform::PixelBufferPtr shown;
  platform::HeadlessOptions options;
  options.afterPresent = [&shown](int, const platform::PixelBuffer& picture) {
    shown = picture.Copy();
  };
  coretest::StartHeadless(options);
  gZoomX = gZoomY = 3;
  InitGraphics();
  platform::Cls();
  platform::SetColor(255, 0, 0);
  QueueLayerRect(10, 20, 1, 1, 0);  // the plain state's draw replays it
  GameManager().RunPass();
  ASSERT_TRUE(shown);
  ASSERT_EQ(shown->Width(), 480);
  for (int y = 60; y < 63; ++y) {
    for (int x = 30; x < 33; ++x) EXPECT_EQ(shown->ReadPixel(x, y) & 0xFFFFFF, 0xFF0000u);
  }
  EXPECT_EQ(shown->ReadPixel(33, 60) & 0xFFFFFF, 0xF8F8F8u);
  EXPECT_EQ(shown->ReadPixel(29, 60) & 0xFFFFFF, 0xF8F8F8u);
  ResetGameValues();
}

// With gWarpFlag set, ProcessEffects shows capture 0 as the base and capture 1 over it with its
// magenta left out, both scaled by 2. The blue pixel at (5, 6) is therefore read back at (11, 13).
// With the flag clear, the green back buffer is shown as it is. In both cases scale 1 and mask
// blend hold afterwards.
TEST(FrameLoop, WarpFramesShowTheCapturesInPlaceOfTheBackBuffer) {
  coretest::StartHeadless();
  gZoomX = gZoomY = 2;
  InitGraphics();
  platform::SetClearColor(0, 255, 0);
  platform::Cls();  // what the back buffer holds: green
  gCaptures[0] = platform::CreatePixelBuffer(160, 144);
  gCaptures[0]->Fill(0xFFFF0000);  // the tile layer: red
  gCaptures[1] = platform::CreatePixelBuffer(160, 144);
  gCaptures[1]->Fill(0xFFFF00FF);  // the other layers over magenta
  gCaptures[1]->WritePixel(5, 6, 0xFF0000FF);
  const auto slot0 = gCaptures[0];
  struct Case {
    int warp;
    uint32_t plain, object;  // window pixels at (0, 0) and over the object at (5, 6)
  } cases[] = {{1, 0xFF0000, 0x0000FF}, {0, 0x00FF00, 0x00FF00}};
  for (const auto& c : cases) {
    gWarpFlag = c.warp;
    GameManager().ProcessEffects();
    const auto& shown = platform::BackBuffer();
    EXPECT_EQ(shown.ReadPixel(0, 0) & 0xFFFFFF, c.plain) << "warp " << c.warp;
    EXPECT_EQ(shown.ReadPixel(11, 13) & 0xFFFFFF, c.object) << "warp " << c.warp;
    EXPECT_EQ(shown.ReadPixel(319, 287) & 0xFFFFFF, c.plain) << "warp " << c.warp;
    // Clearing back to green lets the next case start from the same back buffer.
    platform::SetClearColor(0, 255, 0);
    platform::Cls();
  }
  EXPECT_EQ(gCaptures[0], slot0) << "the slot is copied, not taken";
  float sx, sy;
  platform::GetScale(sx, sy);
  EXPECT_EQ(sx, 1.0f);
  EXPECT_EQ(platform::GetBlend(), platform::kBlendMask);
  ResetGameValues();
}

}  // namespace
