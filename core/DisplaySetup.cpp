/*
 * Opens the game window at a multiple of 160 x 144 and keeps the clear colour in step with a
 * stored colour that is applied again after each reopening.
 */
#include "core/DisplaySetup.h"

#include "core/Globals.h"
#include "platform/Display.h"
#include "platform/Graphics.h"
#include "platform/Image.h"

namespace {

void OpenAtZoom(int refreshRate) {
  platform::OpenWindow(kScreenWidth * gZoomX, kScreenHeight * gZoomY, refreshRate, gAppTitle);
}

}  // namespace

int InitGraphics() {
  // With effects off the window is unscaled, whatever zoom was set before.
  if (gEffects == 0) gZoomX = gZoomY = 1;
  // A zoom of 0 (or below) would open a window of no size: take 1 instead.
  if (gZoomX < 1 || gZoomY < 1) gZoomX = gZoomY = 1;
  OpenAtZoom(kNormalRate);
  platform::HideMouse();
  platform::SetMaskColor(kMaskColor.r, kMaskColor.g, kMaskColor.b);
  platform::SetClearColor(kDisplayClearColor.r, kDisplayClearColor.g, kDisplayClearColor.b);
  return 0;
}

int SetRefreshRate(int hz) {
  OpenAtZoom(hz);
  gRefreshRate = hz;
  // Applied again after reopening so the window clears with the stored colour.
  ApplyClearColor();
  return 0;
}

int ApplyClearColor() {
  platform::SetClearColor(gStoredClearColor.r, gStoredClearColor.g, gStoredClearColor.b);
  return 0;
}

int SetEffectClearColor() {
  // Stored first so that a later SetRefreshRate applies this colour again.
  gStoredClearColor = kPlayClearColor;
  ApplyClearColor();
  return 0;
}
