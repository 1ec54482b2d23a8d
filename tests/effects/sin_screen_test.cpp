// The sine-wave distortion: the row shifts, the ends of shifted rows, the
// output size, the stepping of the wave and the presets.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "EffectsTestSupport.h"
#include "core/Globals.h"
#include "effects/SinScreen.h"
#include "platform/Graphics.h"

namespace {

using effectstest::CodedFrame;
using effectstest::SourceColour;
using effectstest::SourceX;

// Each test starts on the headless backend, and the game values are reset afterwards so zoom and
// flag changes do not leak.
class SinScreenTest : public ::testing::Test {
 protected:
  void SetUp() override { effectstest::StartHeadless(); }
  void TearDown() override { ResetGameValues(); }

  // Sets the input and runs one Process, which also steps the wave once.
  static platform::PixelBufferPtr Distort(SinScreen& sin, const platform::PixelBufferPtr& input) {
    sin.inputimage = input;
    return sin.Process();
  }

  // The shift of row y: where the source pixel of column 80 came from.
  static int ShiftOfRow(const platform::PixelBuffer& output, int y) {
    // The shift is positive to the right. For example, row 89 of the initial wave shows source
    // column 76 at column 80, a shift of 80 - 76 = 4.
    return 80 - SourceX(output.ReadPixel(80, y));
  }
};

TEST_F(SinScreenTest, RowsAreShiftedBySineOfTheRow) {
  struct Case {
    const char* name;
    std::function<void(SinScreen&)> preset;
    std::vector<std::pair<int, int>> rowShifts;
  };
  // Each preset needs initialized cleared first, since a preset acts only while initialized is not
  // 1.
  const Case cases[] = {
      {"initial values", [](SinScreen&) {}, {{0, 0}, {89, 4}, {143, 2}}},
      {"phase in", [](SinScreen& s) { s.initialized = 0; s.InitializePhaseIn(); },
       {{0, 38}, {1, 37}, {45, -38}}},
      {"intro", [](SinScreen& s) { s.initialized = 0; s.InitializeIntroPhase(); },
       {{0, 8}, {1, 10}}},
      {"phase out (amplitude 0)", [](SinScreen& s) { s.initialized = 0; s.InitializePhaseOut(); },
       {{0, 0}, {45, 0}, {143, 0}}},
  };
  // Every case starts from a fresh processor, so the wave's stepping in one case does not move the
  // next.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SinScreen sin;
    c.preset(sin);
    const auto output = Distort(sin, CodedFrame());
    ASSERT_TRUE(output);
    for (auto [row, shift] : c.rowShifts) EXPECT_EQ(ShiftOfRow(*output, row), shift) << "row " << row;
  }
}

// With amplitude 0 every row's shift is 0, and the output matches the input pixel for pixel.
TEST_F(SinScreenTest, AmplitudeZeroLeavesThePictureAsItWas) {
  SinScreen sin;
  sin.amp = 0.0f;
  const auto input = CodedFrame();
  const auto output = Distort(sin, input);
  for (int y = 0; y < kScreenHeight; ++y) {
    for (int x = 0; x < kScreenWidth; ++x) ASSERT_EQ(output->ReadPixel(x, y), input->ReadPixel(x, y));
  }
}

// Row 89 is shifted 4 to the right, so columns 0 to 3 have no source pixel. Without wrap they take
// the colour of source pixel (0, 0). With wrap they take columns 156 to 159 of the same row.
// Column 159 then shows source column 155.
TEST_F(SinScreenTest, EndsOfShiftedRowsShowTheCornerColourOrWrapAround) {
  // Row 89 of the initial wave is shifted 4 pixels right.
  for (int wrap : {0, 1}) {
    SCOPED_TRACE("wrap " + std::to_string(wrap));
    SinScreen sin;
    sin._wrap = wrap;
    const auto output = Distort(sin, CodedFrame());
    for (int x = 0; x < 4; ++x) {
      const uint32_t expected = wrap == 1 ? SourceColour(156 + x, 89) : SourceColour(0, 0);
      EXPECT_EQ(output->ReadPixel(x, 89), expected) << "x " << x;
    }
    EXPECT_EQ(output->ReadPixel(4, 89), SourceColour(0, 89));
    EXPECT_EQ(output->ReadPixel(159, 89), SourceColour(155, 89));
  }
}

// The returned picture has the window's size, 160 by 144 times the zoom. Only its top-left 160 by
// 144 carries the distorted frame; beyond that, the bottom-right pixel shows the corner colour.
// The outputimage field stays the 160-wide buffer it was and is not the result.
TEST_F(SinScreenTest, OutputHasTheWindowsSizeAndOnlyItsTopLeftIsDistorted) {
  for (int zoom : {1, 3}) {
    SCOPED_TRACE("zoom " + std::to_string(zoom));
    gZoomX = gZoomY = zoom;
    SinScreen sin;
    const auto before = sin.outputimage;
    const auto output = Distort(sin, CodedFrame());
    ASSERT_TRUE(output);
    EXPECT_EQ(output->Width(), 160 * zoom);
    EXPECT_EQ(output->Height(), 144 * zoom);
    if (zoom > 1) {
      EXPECT_EQ(output->ReadPixel(160 * zoom - 1, 144 * zoom - 1), SourceColour(0, 0));
    }
    EXPECT_EQ(output->ReadPixel(80, 89), SourceColour(76, 89));
    EXPECT_EQ(sin.outputimage, before) << "the field is not the result";
    EXPECT_EQ(sin.outputimage->Width(), 160);
  }
}

TEST_F(SinScreenTest, AResultStillHeldKeepsItsPixels) {
  // Each Process returns its own picture: one still held by a caller is not
  // written by the next (the next one gets a buffer of its own).
  SinScreen sin;
  // Copies the first result's pixels, to check that the second Process does not write into them.
  const platform::PixelBufferPtr first = Distort(sin, CodedFrame());
  const std::vector<uint32_t> before(first->Data(), first->Data() + first->Width() * first->Height());
  auto plain = platform::CreatePixelBuffer(kScreenWidth, kScreenHeight);
  plain->Fill(0xFF102030u);
  const platform::PixelBufferPtr second = Distort(sin, plain);
  EXPECT_NE(first, second);
  EXPECT_EQ(std::vector<uint32_t>(first->Data(), first->Data() + first->Width() * first->Height()), before);
  EXPECT_EQ(second->ReadPixel(5, 5), 0xFF102030u);
}

// One Process raises gWarpFlag and sets ready. xoffset keeps the shift of the last row drawn, row
// 143. The other values are the construction values after a single step.
TEST_F(SinScreenTest, ProcessRaisesTheWarpFlagAndKeepsTheLastShift) {
  SinScreen sin;
  EXPECT_EQ(sin.ready, 0);
  Distort(sin, CodedFrame());
  EXPECT_EQ(gWarpFlag, 1);
  EXPECT_EQ(sin.ready, 1);
  EXPECT_EQ(sin.xoffset, 2.0f) << "the shift of row 143";
  EXPECT_FLOAT_EQ(sin.amp, 4.25f);
  EXPECT_FLOAT_EQ(sin.angle, 1.025f);
  EXPECT_FLOAT_EQ(sin.time, 1.0f);
  EXPECT_FLOAT_EQ(sin.phase, 11.0f);
}

// The time runs up to 164 after 164 calls, steps once more to 165 and then stays. In phase in, amp
// starts at 38 and falls 0.25 per call, reaching 0 after 38 / 0.25 = 152 calls. It steps once past
// the bound to -0.25 and then stays.
TEST_F(SinScreenTest, AValueStepsOncePastItsBoundThenStays) {
  struct Case {
    const char* name;
    std::function<void(SinScreen&)> setup;
    std::function<float(const SinScreen&)> value;
    std::vector<std::pair<int, float>> afterCalls;
  };
  const Case cases[] = {
      {"time up to maximum 164", [](SinScreen& s) { s.maximumtime = 164.0f; },
       [](const SinScreen& s) { return s.time; }, {{164, 164.0f}, {165, 165.0f}, {200, 165.0f}}},
      {"amp falling from 38 to minimum 0",
       [](SinScreen& s) { s.initialized = 0; s.InitializePhaseIn(); },
       [](const SinScreen& s) { return s.amp; }, {{152, 0.0f}, {153, -0.25f}, {170, -0.25f}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SinScreen sin;
    c.setup(sin);
    // Any input will do here; without one, Process returns null and the wave does not step.
    sin.inputimage = platform::CreatePixelBuffer(4, 4);
    int calls = 0;
    for (auto [count, expected] : c.afterCalls) {
      while (calls < count) {
        sin.Process();
        ++calls;
      }
      EXPECT_EQ(c.value(sin), expected) << "after " << count << " calls";
    }
  }
}

// Every field of the processor, by name.
std::vector<std::pair<std::string, float>> Fields(const SinScreen& s) {
  // Both lists are built by this one function, so the test compares expected and actual by index;
  // a field added here lines up on both sides.
  return {{"phase", s.phase}, {"time", s.time}, {"amp", s.amp}, {"angle", s.angle},
          {"xoffset", s.xoffset}, {"phaseinterval", s.phaseinterval},
          {"timeinterval", s.timeinterval}, {"ampinterval", s.ampinterval},
          {"angleinterval", s.angleinterval}, {"maximumphase", s.maximumphase},
          {"maximumtime", s.maximumtime}, {"maximumamp", s.maximumamp},
          {"maximumangle", s.maximumangle}, {"minimumphase", s.minimumphase},
          {"minimumtime", s.minimumtime}, {"minimumamp", s.minimumamp},
          {"minimumangle", s.minimumangle},
          {"fadestarttime", static_cast<float>(s.fadestarttime)},
          {"fadeinterval", s.fadeinterval}, {"_resetpixmap", static_cast<float>(s._resetpixmap)},
          {"fadeout", static_cast<float>(s.fadeout)}, {"_drawhud", static_cast<float>(s._drawhud)},
          {"_wrap", static_cast<float>(s._wrap)}, {"ready", static_cast<float>(s.ready)},
          {"initialized", static_cast<float>(s.initialized)},
          {"active", static_cast<float>(s.active)}};
}

// A processor whose every field holds a value no preset gives (7 for the
// flags, so that a preset's 0 or 1 shows).
void FillWithMarkers(SinScreen& s) {
  // The 18 float fields get 500, 501 and so on up to 517. Each is distinct from the others and
  // from any preset value.
  float marker = 500.0f;
  for (float* f : {&s.phase, &s.time, &s.amp, &s.angle, &s.xoffset, &s.phaseinterval,
                   &s.timeinterval, &s.ampinterval, &s.angleinterval, &s.maximumphase,
                   &s.maximumtime, &s.maximumamp, &s.maximumangle, &s.minimumphase,
                   &s.minimumtime, &s.minimumamp, &s.minimumangle, &s.fadeinterval}) {
    *f = marker++;
  }
  s.fadestarttime = 7;
  // initialized is left for the test to set, because whether a preset acts hangs on it.
  s._resetpixmap = s.fadeout = s._drawhud = s._wrap = s.ready = s.active = 7;
}

// fade is the gFade the preset leaves. playClearColour tells whether it sets the clear colour to
// 248, 208, 136.
struct PresetCase {
  const char* name;
  std::function<int(SinScreen&)> call;
  bool always;  // acts whatever `initialized` holds
  std::vector<std::pair<std::string, float>> changes;
  float fade;
  bool playClearColour;
};

// Each entry lists only the fields its preset changes; every other field must keep its marker.
// Reset is the one entry that acts even when initialized is 1.
const PresetCase kPresets[] = {
    {"InitializePhaseIn", [](SinScreen& s) { return s.InitializePhaseIn(); }, false,
     {{"phase", 1530}, {"time", 0}, {"amp", 38}, {"angle", 4}, {"xoffset", 0},
      {"phaseinterval", -10}, {"timeinterval", 1}, {"ampinterval", -0.25f},
      {"angleinterval", -0.025f}, {"fadestarttime", 100}, {"fadeinterval", -0.075f},
      {"fadeout", 0}, {"_drawhud", 1}, {"_wrap", 0}, {"ready", 0}, {"initialized", 1}},
     0.0f, true},
    {"InitializePhaseOut", [](SinScreen& s) { return s.InitializePhaseOut(); }, false,
     {{"phase", 10}, {"time", 0}, {"amp", 0}, {"angle", 0.5f}, {"xoffset", 0},
      {"phaseinterval", 10}, {"timeinterval", 1}, {"ampinterval", 0.25f},
      {"angleinterval", 0.025f}, {"fadestarttime", 100}, {"fadeinterval", -0.075f},
      {"fadeout", 1}, {"_drawhud", 1}, {"_wrap", 0}, {"ready", 0}, {"initialized", 1}},
     0.0f, true},
    {"InitializeIntroPhase", [](SinScreen& s) { return s.InitializeIntroPhase(); }, false,
     {{"phase", 16}, {"time", 0}, {"amp", 30}, {"angle", 5}, {"xoffset", 0},
      {"phaseinterval", 10}, {"timeinterval", 0.125f}, {"ampinterval", 0},
      {"angleinterval", 0}, {"fadestarttime", 1}, {"fadeinterval", -0.04f}, {"fadeout", 0},
      {"_drawhud", 0}, {"_wrap", 0}, {"ready", 0}, {"initialized", 1}},
     1.0f, false},
    {"Reset", [](SinScreen& s) { return s.Reset(); }, true,
     {{"phase", 10}, {"time", 0}, {"amp", 0}, {"angle", 0.5f}, {"xoffset", 0},
      {"fadestarttime", 100}, {"ready", 0}},
     0.0f, true},
};

// Each preset runs with initialized at 0 and at 1. It acts when it always does or when initialized
// is not 1. When it does not act, every field, gFade, gWarpFlag, capture 1 and the clear colour
// keep their seeded values.
TEST_F(SinScreenTest, PresetsSetExactlyTheirValues) {
  for (const PresetCase& c : kPresets) {
    for (int initialized : {0, 1}) {
      SCOPED_TRACE(std::string(c.name) + " with initialized " + std::to_string(initialized));
      SinScreen sin;
      FillWithMarkers(sin);
      sin.initialized = initialized;
      auto expected = Fields(sin);
      const bool acts = c.always || initialized != 1;
      if (acts) {
        for (auto& [name, value] : expected) {
          for (const auto& [changed, to] : c.changes) {
            if (name == changed) value = to;
          }
        }
      }
      // These are seeded with values no preset leaves, so each effect of acting shows: the fade,
      // the dropped warp flag, capture 1 cleared and the clear colour.
      gFade = 0.5f;
      gWarpFlag = 1;
      gCaptures[1] = platform::CreatePixelBuffer(2, 2);
      platform::SetClearColor(255, 0, 255);

      testing::internal::CaptureStdout();
      // Every preset returns 0, whether or not it acts.
      EXPECT_EQ(c.call(sin), 0);
      const std::string printed = testing::internal::GetCapturedStdout();

      const auto actual = Fields(sin);
      for (size_t i = 0; i < actual.size(); ++i) {
        EXPECT_FLOAT_EQ(actual[i].second, expected[i].second) << actual[i].first;
      }
      EXPECT_EQ(gFade, acts ? c.fade : 0.5f);
      EXPECT_EQ(gWarpFlag, acts ? 0 : 1);
      EXPECT_EQ(gCaptures[1] == nullptr, acts);
      int r = 0, g = 0, b = 0;
      platform::GetClearColor(r, g, b);
      const bool play = acts && c.playClearColour;
      EXPECT_EQ(r, play ? 248 : 255);
      EXPECT_EQ(g, play ? 208 : 0);
      EXPECT_EQ(b, play ? 136 : 255);
      // Only Reset prints, and it prints whether or not initialized is 1.
      EXPECT_EQ(printed, c.always ? "resetting?\n" : "");
    }
  }
}

// With no input, Process returns null and does not step the time.
TEST_F(SinScreenTest, WithoutAnInputNothingIsDistorted) {
  SinScreen sin;
  EXPECT_EQ(sin.Process(), nullptr);
  EXPECT_FLOAT_EQ(sin.time, 0.0f);
}

}  // namespace
