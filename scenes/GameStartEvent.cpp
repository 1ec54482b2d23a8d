#include "scenes/GameStartEvent.h"

#include "core/Globals.h"
#include "core/Links.h"
#include "core/ResourceManager.h"
#include "effects/EffectsValues.h"
#include "effects/SinScreen.h"
#include "objects/Brem.h"

namespace {

constexpr int kQuestSoundFrame = 1;
constexpr int kEndFrame = 120;
constexpr float kDropHeight = 256.0f;
constexpr float kDropStep = 4.0f;

// The landing ripple: a wave of amplitude 128 that falls by 1 a frame while
// its phase turns back 12.5 degrees.
constexpr Wave kLandingWave{.phase = 2281.0f, .amp = 128.0f, .angle = 6.0f, .phaseinterval = -12.5f,
                            .timeinterval = 1.0f, .ampinterval = -1.0f, .angleinterval = -0.04f};
// Past the time counter's maximum, so the counter stands still.
constexpr float kLandingTime = 181.0f;

}  // namespace

int GameStartEvent::Initialize() {
  // The dying-down preset (with its fade settings and the status bar drawn
  // undistorted), then the landing's own wave over it, wrapping at the edges.
  gSinScreen->InitializePhaseIn();
  gSinScreen->SetWave(kLandingWave);
  gSinScreen->time = kLandingTime;
  gSinScreen->fadeout = 0;
  gSinScreen->_wrap = 1;
  gSinScreen->active = 1;
  for (const BremPtr& hero : CurrentHeroes()) {
    hero->_active = 1;
    SetHeroKeys(*hero, false);
    hero->_z = kDropHeight;
    hero->_state = kHeroSpin;
    hero->_dir = kDown;
  }
  _active = 1;
  _activetimeline = 1;
  _initialized = 1;
  return 0;
}

int GameStartEvent::Timeline() {
  if (_frame == kQuestSoundFrame) PlaySfx(kSfxBeginQuest);
  if (_frame == kEndFrame) {
    gSinScreen->active = 0;
    gSinScreen->initialized = 0;
    gWarpFlag = 0;
    _complete = 1;
  }
  if (_complete == 1) {
    for (const BremPtr& hero : CurrentHeroes()) SetHeroKeys(*hero, true);
    return 0;
  }
  for (const BremPtr& hero : CurrentHeroes()) {
    if (hero->_z > 0.0f) {
      hero->_z -= kDropStep;
    } else {
      hero->_state = kHeroStand;
      hero->_z = 0.0f;
    }
  }
  return 0;
}

// --- called by the core (core/Links.h) ---

std::shared_ptr<Event> CreateGameStartEvent() { return std::make_shared<GameStartEvent>(); }
