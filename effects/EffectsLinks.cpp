// The screen effects' side of the calls the core makes (core/Links.h).
#include "core/Globals.h"
#include "core/Links.h"
#include "effects/ScaleTwoX.h"
#include "effects/SinScreen.h"

void CreateScaleTwoX() { gScaleTwoX = std::make_shared<ScaleTwoX>(); }

void CreateSinScreen() { gSinScreen = std::make_shared<SinScreen>(); }

void SinScreenInitialize() {
  if (gSinScreen) gSinScreen->Initialize();
}

// Both queries answer false while the distortion has not been created.
bool SinScreenActive() { return gSinScreen && gSinScreen->active == 1; }

bool SinScreenDrawHud() { return gSinScreen && gSinScreen->_drawhud == 1; }

// Without a distortion the frame passes through unchanged; otherwise it becomes the input and the
// processed picture is returned.
platform::PixelBufferPtr SinScreenProcess(const platform::PixelBufferPtr& input) {
  if (!gSinScreen) return input;
  gSinScreen->inputimage = input;
  return gSinScreen->Process();
}
