#include "scenes/IntroEventThirdPart.h"

#include "core/Globals.h"
#include "core/ResourceManager.h"
#include "core/State.h"
#include "effects/EffectsValues.h"
#include "effects/SinScreen.h"
#include "platform/Keyboard.h"
#include "scenes/SceneValues.h"
#include "scenes/TitleFileSelect.h"
#include "scenes/TitleSkip.h"
#include "scenes/objFader.h"
#include "scenes/objFirstIntroLogo.h"
#include "scenes/objStartButton.h"
#include "scenes/objTreeBackdrop.h"

namespace {

constexpr int kWaitFrame = 694;     // the logo stands; the first two tracks play out
constexpr int kLoopFrame = 695;     // the introduction track plays out
constexpr int kLastFrame = 5000;    // left alone, the opening starts again
constexpr int kFileSelectDelay = 30;
constexpr float kWhitenStep = 0.125f;
constexpr const char* kFirstTrack = "incbin::music/qmxIntro3.ogg";
constexpr const char* kIntroTrack = "incbin::music/qmxTitleScreenIntro.ogg";
constexpr const char* kLoopTrack = "incbin::music/qmxTitleScreenLoop.ogg";
constexpr const char* kLogoSound = "incbin::sounds/qmxLogoAppear.wav";
constexpr const char* kSwordSound = "incbin::sounds/qmxGetSword.wav";

// Plays a track on `channel` and returns the channel it plays on: a channel
// whose sound has ended is not reused, so the track starts on a fresh one.
platform::ChannelPtr PlayTrack(const char* name, const platform::ChannelPtr& channel) {
  return platform::PlaySound(platform::LoadSound(name, false), channel);
}

}  // namespace

IntroEventThirdPart::IntroEventThirdPart()
    : _objTreeBackdrop(std::make_shared<objTreeBackdrop>()),
      _objFirstIntroLogo(std::make_shared<objFirstIntroLogo>()),
      _fader(std::make_shared<objFader>()),
      _pressstart(std::make_shared<objStartButton>()) {}

IntroEventThirdPart::~IntroEventThirdPart() = default;

int IntroEventThirdPart::Initialize() {
  if (_initialized == 1) return 0;
  if (gSkipToTitle == 1) {
    _frame = kWaitFrame;
    gSkipToTitle = 0;
  }
  _titlescreenmusic = platform::LoadSound(kLoopTrack, true);
  gSinScreen->active = 0;
  gSinScreen->initialized = 0;
  gWarpFlag = 0;
  _fader->_alpha = 1.0f;
  _active = 1;
  _activetimeline = 1;
  _initialized = 1;
  return 0;
}

void IntroEventThirdPart::RunRow(int f) {
  switch (f) {
    case 0:
      _musicchannel = PlayTrack(kFirstTrack, _musicchannel);
      gFade = 0.0f;
      break;
    case 1:
      _fader->_alphastep = -0.04f;
      break;
    case 670:
      _audiochannel = platform::AllocChannel();
      PlayTrack(kLogoSound, _audiochannel);
      break;
    case 673:
      platform::SetChannelRate(_audiochannel, 0.2f);
      break;
    case 675:
      // The stopped channel is not reused: the sword sound starts on a fresh
      // channel of its own, which the scene does not keep.
      platform::StopChannel(_audiochannel);
      platform::SetChannelRate(_audiochannel, 1.0f);
      PlayTrack(kSwordSound, _audiochannel);
      break;
    case 680:
      platform::SetChannelRate(_audiochannel, 10.0f);
      _fader->_alphastep = 0.0f;
      _fader->_alpha = 1.0f;
      _objTreeBackdrop->_drawcloud = 0;
      break;
    case 685:
    case 689:
      _fader->_alpha = 0.0f;
      break;
    case 687:
    case 691:
      _fader->_alpha = 1.0f;
      break;
    case 693:
      _fader->_alpha = 0.0f;
      _timelinepaused = 1;
      _frame = kWaitFrame;
      break;
    case kWaitFrame:
      _pressstart->Initialize();
      _timelinepaused = 1;
      _objTreeBackdrop->_drawcloud = 0;
      _objTreeBackdrop->_y = 0.0f;
      _objFirstIntroLogo->_part = 1;
      _fader->_alpha = 0.0f;
      if (!platform::ChannelPlaying(_musicchannel)) {
        // The music channel follows the track, so that the wait at the
        // next frame lasts until this track has ended.
        _musicchannel = PlayTrack(kIntroTrack, _musicchannel);
        _frame = kLoopFrame;
      }
      break;
    case kLoopFrame:
      if (!platform::ChannelPlaying(_musicchannel)) {
        _musicchannel = platform::PlaySound(_titlescreenmusic, _musicchannel);
        _timelinepaused = 0;
      }
      break;
    case kLastFrame:
      platform::StopChannel(_musicchannel);
      _complete = 1;
      break;
    default:
      break;
  }
}

void IntroEventThirdPart::DrawObjects() {
  _objTreeBackdrop->Draw();
  _objFirstIntroLogo->Draw();
  _pressstart->Draw();
  _fader->Draw();
  if (_objTreeBackdrop->_done == 1) {
    _objFirstIntroLogo->Initialize();
    _objTreeBackdrop->_done = 0;
  }
}

void IntroEventThirdPart::LeaveForFileSelect() {
  platform::StopChannel(_musicchannel);
  platform::FlushKeys();
  MakeStateCurrent(CreateTitleFileSelect(), {.initialized = true});
  gFade = 1.0f;
}

int IntroEventThirdPart::Timeline() {
  RunRow(_frame);
  DrawObjects();

  if (_frame < kWaitFrame && platform::KeyHit(gKeys.start) != 0) {
    SkipToTitle(*this);
  }
  if (_frame > kWaitFrame) {
    if (platform::KeyHit(gKeys.start) != 0 && _starthit == 0) {
      _starthit = 1;
      PlaySfx(kSfxMenuSelected);
    }
  }
  if (_starthit == 1) {
    if (_subframes == kFileSelectDelay) LeaveForFileSelect();
    _fader->_alpha += kWhitenStep;
    ++_subframes;
  }
  return 0;
}
