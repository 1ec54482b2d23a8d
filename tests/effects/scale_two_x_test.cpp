// The pixel-doubling scaler: the hardware path, the Scale2x rule and the
// software path at zoom 2.
#include <gtest/gtest.h>

#include <string>

#include "EffectsTestSupport.h"
#include "core/Globals.h"
#include "effects/EffectsValues.h"
#include "effects/ScaleTwoX.h"
#include "platform/Graphics.h"

namespace {

// TearDown puts the backend scale back to 1 and resets the game values, so no zoom or scaling
// setting carries into the next test.
class ScaleTwoXTest : public ::testing::Test {
 protected:
  void SetUp() override { effectstest::StartHeadless(); }
  void TearDown() override {
    platform::SetScale(1.0f, 1.0f);
    ResetGameValues();
  }
};

// Without software scaling, Process hands back the same input image and only sets the backend's
// scale to the zoom, here 3 by 3.
TEST_F(ScaleTwoXTest, WithoutSoftwareScalingTheInputComesBackAndTheScaleIsTheZoom) {
  gZoomX = gZoomY = 3;
  ScaleTwoX scaler;
  scaler.inputimage = effectstest::CodedFrame();
  EXPECT_EQ(scaler.Process(), scaler.inputimage);
  float sx = 0.0f, sy = 0.0f;
  platform::GetScale(sx, sy);
  EXPECT_EQ(sx, 3.0f);
  EXPECT_EQ(sy, 3.0f);
}

// ExpandCentre derives the four corner pixels E0 to E3 from the centre E and its neighbours B, D,
// F and H. In the first case, up equals left and differs from right and down, so E0 takes that
// colour. Down equals right, so E3 takes it too. The mixed corners stay the centre. When up equals
// down, or left equals right, every corner stays the centre.
TEST_F(ScaleTwoXTest, CornersFollowTheNeighboursTheyLieBetween) {
  constexpr uint32_t c = 0xFF112233, e = 0xFF445566, centre = 0xFF778899;
  struct Case {
    const char* name;
    uint32_t up, left, right, down;
    uint32_t e0, e1, e2, e3;
  };
  const Case cases[] = {
      {"upper and left c, lower and right e", c, c, e, e, c, centre, centre, e},
      {"upper equals lower", c, c, e, c, centre, centre, centre, centre},
      {"left equals right", c, e, e, c, centre, centre, centre, centre},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    ScaleTwoX scaler;
    scaler.pixelB = k.up;
    scaler.pixelD = k.left;
    scaler.pixelE = centre;
    scaler.pixelF = k.right;
    scaler.pixelH = k.down;
    scaler.ExpandCentre();
    EXPECT_EQ(scaler.pixelE0, k.e0);
    EXPECT_EQ(scaler.pixelE1, k.e1);
    EXPECT_EQ(scaler.pixelE2, k.e2);
    EXPECT_EQ(scaler.pixelE3, k.e3);
  }
}

TEST_F(ScaleTwoXTest, SoftwarePathAtZoomTwoKeepsAPlainPicturePlain) {
  gZoomX = gZoomY = 2;
  gSoftwareScaling = 1;
  // One pixel larger each way than the 320 by 288 doubled frame, so the untouched edge pixels can
  // be read.
  gScaleTarget = platform::CreatePixelBuffer(321, 289);
  ScaleTwoX scaler;
  auto input = platform::CreatePixelBuffer(160, 144);
  input->Fill(0xFF3060A0);
  scaler.inputimage = input;
  testing::internal::CaptureStdout();
  // The software path returns null and prints the doubled width. It replaces inputimage with the
  // doubled picture.
  EXPECT_EQ(scaler.Process(), nullptr);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "320\n");
  ASSERT_TRUE(scaler.inputimage);
  EXPECT_EQ(scaler.inputimage->Width(), 320) << "the input is now the doubled picture";
  // Written: (1, 1) to (319, 287).
  for (int y = 1; y <= 287; ++y) {
    for (int x = 1; x <= 319; ++x) ASSERT_EQ(gScaleTarget->ReadPixel(x, y), 0xFF3060A0u);
  }
  // The outer corners are not written and keep the zero a fresh buffer holds.
  EXPECT_EQ(gScaleTarget->ReadPixel(0, 0), 0u);
  EXPECT_EQ(gScaleTarget->ReadPixel(320, 288), 0u);
}

// At zoom 1 and 4 the call still returns null and prints 160 times the zoom.
TEST_F(ScaleTwoXTest, SoftwarePathAtOtherZoomsStaysInsideItsBuffers) {
  // The doubled frame only fits at zoom 2; elsewhere the writes that miss
  // the buffers are dropped (the sanitizer build watches for the rest).
  for (int zoom : {1, 4}) {
    SCOPED_TRACE("zoom " + std::to_string(zoom));
    gZoomX = gZoomY = zoom;
    gSoftwareScaling = 1;
    gScaleTarget = platform::CreatePixelBuffer(321, 289);
    ScaleTwoX scaler;
    scaler.inputimage = effectstest::CodedFrame();
    testing::internal::CaptureStdout();
    EXPECT_EQ(scaler.Process(), nullptr);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), std::to_string(160 * zoom) + "\n");
  }
}

}  // namespace
