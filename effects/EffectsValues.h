// The game-wide values of the screen effects: the two processors and the
// software-scaling switch. (The doubling scaler's target picture, which
// start-up makes, is in core/Globals.h.)
#pragma once

#include <memory>

class SinScreen;
class ScaleTwoX;

// The values, each with its start-of-program value; ResetEffectsValues
// (core/Links.h) puts them back by assigning a fresh EffectsValues.
struct EffectsValues {
  // Start-up creates both (CreateSinScreen, CreateScaleTwoX).
  std::shared_ptr<SinScreen> sinScreen;  // the distortion, run on every frame while it is active
  std::shared_ptr<ScaleTwoX> scaleTwoX;  // the doubling scaler, which no frame runs
  int softwareScaling = 0;               // 1 doubles in software; nothing sets it
};

extern EffectsValues gEffectsValues;

// The names the game reads and writes the values by.
inline std::shared_ptr<SinScreen>& gSinScreen = gEffectsValues.sinScreen;
inline std::shared_ptr<ScaleTwoX>& gScaleTwoX = gEffectsValues.scaleTwoX;
inline int& gSoftwareScaling = gEffectsValues.softwareScaling;
