/*
 * Runs the book-drop picture scene. Initialize places the picture off-screen to the left and
 * starts the scene paused. Timeline slides the picture in while the white fade drops, then holds
 * at frame 30 until A is pressed. It then raises the fade back to white and marks the scene
 * complete with a sound.
 */
#include "scenes/TolvraDropBookEvent.h"

#include "core/Globals.h"
#include "core/LayerImage.h"
#include "core/ResourceManager.h"
#include "platform/Keyboard.h"

namespace {

constexpr float kStartX = -96.0f;
constexpr float kSlideStep = 0.5f;
constexpr float kFadeStep = 0.16f;
constexpr int kWaitFrame = 30;
constexpr int kResumeFrame = 61;
constexpr int kFadeUpFirst = 62;
constexpr int kFadeUpLast = 78;
constexpr int kEndFrame = 79;

}  // namespace

TolvraDropBookEvent::TolvraDropBookEvent() : _image(SpriteSheet(kSprTolvraTrip)) {}

TolvraDropBookEvent::~TolvraDropBookEvent() = default;

int TolvraDropBookEvent::Initialize() {
  // The state calls this on every update, so only the first call may reset the picture's position.
  if (_initialized == 1) return 0;
  _x = kStartX;
  _active = 1;
  _activetimeline = 1;
  _timelinepaused = 1;
  _initialized = 1;
  return 0;
}

int TolvraDropBookEvent::Timeline() {
  if (_initialized == 0) return 0;
  if (_frame < kFadeUpFirst && gFade > 0.0f) gFade -= kFadeStep;
  QueueLayerImage(_image, _x, 0.0f, 0, kLayerTop);
  // From -96 at 0.5 px per call, the picture needs 192 calls to reach x 0. Only then is the pause
  // lifted for frames 0 to 29.
  if (_x < 0.0f) {
    _x += kSlideStep;
  } else if (_frame >= 0 && _frame < kWaitFrame) {
    _timelinepaused = 0;
  }
  if (_frame == kWaitFrame) {
    _timelinepaused = 1;
    // A press jumps straight to frame 61, skipping frames 31 to 60.
    if (platform::KeyHit(gKeys.a) != 0) _frame = kResumeFrame;
  } else if (_frame == kResumeFrame) {
    _timelinepaused = 0;
  } else if (_frame >= kFadeUpFirst && _frame <= kFadeUpLast) {
    // Frames 62 to 78 are 17 steps of 0.16, so the fade rises by 2.72 in all.
    gFade += kFadeStep;
  } else if (_frame == kEndFrame) {
    // The fade is set to exactly 1 so the hand-back starts from full white, whatever the steps
    // summed to.
    gFade = 1.0f;
    PlaySfx(kSfxMenuClose);
    _complete = 1;
  }
  // Only presses made since the previous update count at the wait.
  platform::FlushKeys();
  return 0;
}
