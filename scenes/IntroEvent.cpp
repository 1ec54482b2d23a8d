/*
 * Runs the opening as a script keyed by frame: each Timeline call runs the one RunRow branch for
 * the current frame, which steps the fader, letterbox or view height or switches a panorama on,
 * then draws every layer. Event's UpdateTimeline advances the frame, so Initialize must set the
 * flags first. Frames with no branch, such as 222 to 239, only draw.
 */
#include "scenes/IntroEvent.h"

#include "core/Globals.h"
#include "core/ResourceManager.h"
#include "platform/Keyboard.h"
#include "scenes/TitleSkip.h"
#include "scenes/objBremPanorama.h"
#include "scenes/objCastlePanorama.h"
#include "scenes/objFader.h"
#include "scenes/objLetterbox.h"
#include "scenes/objMountainView.h"
#include "scenes/objSceneDraw.h"

namespace {

constexpr int kSkipFromFrame = 31;
constexpr int kLastFrame = 2200;
constexpr float kCreditsFade = 0.04f;
constexpr float kMountainFade = 0.0075f;
constexpr const char* kMusicName = "Incbin::music/qmxIntro.ogg";

void DrawCredits() { DrawSheetDirect(SpriteSheet(kSprIntroCredits), 0.0f, 0.0f, 0); }

}  // namespace

IntroEvent::IntroEvent()
    : _fader(std::make_shared<objFader>()),
      _letterbox(std::make_shared<objLetterbox>()),
      _mountains(std::make_shared<objMountainView>()),
      _music(platform::SoundPtr()),
      _panoramabrem(std::make_shared<objBremPanorama>()),
      _castlepanorama(std::make_shared<objCastlePanorama>()) {}

IntroEvent::~IntroEvent() = default;

int IntroEvent::Initialize() {
  _active = 1;
  _activetimeline = 1;
  _initialized = 1;
  return 0;
}

void IntroEvent::RunRow(int f) {
  if (f >= 0 && f <= 30) {
    DrawCredits();
    _fader->_alpha -= kCreditsFade;
  } else if (f >= 31 && f <= 190) {
    if (f == 31) _music = platform::LoadSound(kMusicName, false);
    _fader->_alpha = 0.0f;
    DrawCredits();
  } else if (f >= 191 && f <= 220) {
    DrawCredits();
    _fader->_alpha += kCreditsFade;
  } else if (f == 221) {
    _fader->_alpha = 1.0f;
  } else if (f >= 240 && f <= 251) {
    _letterbox->_y += 2;
  } else if (f == 252) {
    platform::PlaySound(_music, _musicchannel);
    _letterbox->_y = 24;
    _mountains->_active = 1;
  } else if (f >= 253 && f <= 352) {
    _fader->_alpha -= kMountainFade;
  } else if (f >= 353 && f <= 389) {
    _fader->_alpha -= kMountainFade;
    // The view rises from 64: 37 frames of 1 bring it to 27, then 91 frames of 0.5 to -18.5.
    _yview -= 1.0f;
  } else if (f >= 390 && f <= 480) {
    _fader->_alpha -= kMountainFade;
    _yview -= 0.5f;
  } else if (f == 1160) {
    _mountains->_active = 0;
    _letterbox->_y = 0;
    _panoramabrem->_active = 1;
  } else if (f == 1500) {
    _panoramabrem->_active = 0;
  } else if (f == 1501) {
    _castlepanorama->_active = 1;
  } else if (f >= 2150 && f <= 2199) {
    _fader->_alpha += kCreditsFade;
  } else if (f == kLastFrame) {
    _fader->_alpha = 1.0f;
    _complete = 1;
  }
}

int IntroEvent::Timeline() {
  const int f = _frame;
  RunRow(f);

  // The view height is copied on every call, also on frames that leave it unchanged; the letterbox
  // is drawn last, over the other layers.
  _mountains->_yview = _yview;
  _mountains->Draw();
  _panoramabrem->Draw();
  _castlepanorama->Draw();
  _fader->Draw();
  _letterbox->Draw();

  // The Start key is read on every call, so a press before frame 31 is used up.
  if (platform::KeyHit(gKeys.start) != 0 && f >= kSkipFromFrame) {
    SkipToTitle(*this);
  }
  return 0;
}
