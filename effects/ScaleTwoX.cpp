/*
 * Either leaves enlargement to the platform drawing scale or, with software scaling on, doubles
 * each pixel into a reused buffer and then runs Scale2x over the doubled copy into gScaleTarget.
 * ExpandCentre works on the nine neighbour fields that Process fills for each pixel, so it must
 * run right after they are read.
 */
#include "effects/ScaleTwoX.h"

#include <algorithm>
#include <cstdio>

#include "core/Globals.h"
#include "core/Links.h"
#include "effects/EffectsValues.h"
#include "platform/Graphics.h"

int ScaleTwoX::Initialize() {
  initialized = 1;
  return 0;
}

int ScaleTwoX::DrawResult() { return 0; }

void ScaleTwoX::ExpandCentre() {
  // For example, when B equals D while B differs from H and D from F, E0 takes D's colour. When B
  // equals H, all four corners stay E.
  if (pixelB != pixelH && pixelD != pixelF) {
    pixelE0 = pixelD == pixelB ? pixelD : pixelE;
    pixelE1 = pixelB == pixelF ? pixelF : pixelE;
    pixelE2 = pixelD == pixelH ? pixelD : pixelE;
    pixelE3 = pixelH == pixelF ? pixelF : pixelE;
  } else {
    pixelE0 = pixelE1 = pixelE2 = pixelE3 = pixelE;
  }
}

platform::PixelBufferPtr ScaleTwoX::Process() {
  if (gSoftwareScaling == 0) {
    // The input is returned untouched and the zoom becomes the drawing scale.
    platform::SetScale(static_cast<float>(gZoomX), static_cast<float>(gZoomY));
    return inputimage;
  }
  if (!inputimage) return nullptr;

  // The doubled picture has the window's size, so it holds the whole
  // doubled frame only at zoom 2; every write outside a buffer (at the other
  // zooms, or beyond the 321 x 289 scale target) is dropped.
  platform::PixelBuffer& doubled = platform::ReusePixelBuffer(
      doubled_, kScreenWidth * std::max(1, gZoomX), kScreenHeight * std::max(1, gZoomY));
  // Filling with black first keeps the previous frame's pixels out of places that no write
  // reaches.
  doubled.Fill(0u);
  const platform::PixelBuffer& input = *inputimage;
  for (int x = 0; x < input.Width(); ++x) {
    for (int y = 0; y < input.Height(); ++y) {
      const uint32_t colour = input.ReadPixel(x, y);
      doubled.WritePixel(2 * x, 2 * y, colour);
      doubled.WritePixel(2 * x + 1, 2 * y, colour);
      doubled.WritePixel(2 * x + 1, 2 * y + 1, colour);
      doubled.WritePixel(2 * x, 2 * y + 1, colour);
    }
  }
  // The doubled copy replaces the input, so the smoothing pass below reads the doubled picture.
  inputimage = doubled.Copy();
  std::printf("%d\n", inputimage->Width());  // meant: the game's own line on standard output
  std::fflush(stdout);

  const platform::PixelBuffer& source = *inputimage;
  // A one-pixel border is skipped so that all nine neighbours stay inside the picture.
  for (int x = 1; x <= source.Width() - 2; ++x) {
    for (int y = 1; y <= source.Height() - 2; ++y) {
      pixelA = source.ReadPixel(x - 1, y - 1);
      pixelB = source.ReadPixel(x, y - 1);
      pixelC = source.ReadPixel(x + 1, y - 1);
      pixelD = source.ReadPixel(x - 1, y);
      pixelE = source.ReadPixel(x, y);
      pixelF = source.ReadPixel(x + 1, y);
      pixelG = source.ReadPixel(x - 1, y + 1);
      pixelH = source.ReadPixel(x, y + 1);
      pixelI = source.ReadPixel(x + 1, y + 1);
      ExpandCentre();
      gScaleTarget->WritePixel(x, y, pixelE0);
      gScaleTarget->WritePixel(x + 1, y, pixelE1);
      gScaleTarget->WritePixel(x, y + 1, pixelE2);
      gScaleTarget->WritePixel(x + 1, y + 1, pixelE3);
    }
  }
  // The result goes only to gScaleTarget; callers get no picture.
  return nullptr;
}

// --- called by the core (core/Links.h) ---

void CreateScaleTwoX() { gScaleTwoX = std::make_shared<ScaleTwoX>(); }
