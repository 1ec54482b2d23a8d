/*
 * Runs the second opening part as a frame script. Each Timeline call starts the music at frame 0
 * and lets RunRow apply the one action for the current frame. It then steps and draws the hero,
 * backdrop, relic pieces and glows, and draws both faders last. RunRow only sets fields such as
 * keys, positions, fader steps and the wave screen, and StepAndDrawObjects reads them in the same
 * call. While the hero walks up, the room scrolls with him, and the glow follows him until he
 * falls. Start skips to the title at any frame.
 */
#include "scenes/IntroEventSecondPart.h"

#include "core/Globals.h"
#include "effects/EffectsValues.h"
#include "effects/SinScreen.h"
#include "objects/ActorControl.h"
#include "objects/Brem.h"
#include "platform/Keyboard.h"
#include "platform/Sound.h"
#include "scenes/TitleSkip.h"
#include "scenes/objFader.h"
#include "scenes/objFader2.h"
#include "scenes/objIntroBremFallGlow.h"
#include "scenes/objIntroBremFloater.h"
#include "scenes/objIntroBremGlow.h"
#include "scenes/objIntroOrvantis.h"
#include "scenes/objSecondIntroBackdrop.h"

namespace {

// The frames of the script, in order.
constexpr int kCoverThinLastFrame = 30;  // the white cover thins until here
constexpr int kKeyBounceFrame = 574;
constexpr int kPiecesMoveFrame = 580;  // the top piece rises
constexpr int kPiecesCloseFrame = 640;  // the side pieces move in too
constexpr int kPiecesStopFrame = 760;
constexpr int kGlowFrame = 840;
constexpr int kFloatFrame = 940;
constexpr int kCoverRiseFrame = 1156;
constexpr int kWaveFrame = 1186;  // the screen turns wavy under a full cover
constexpr int kCoverClearFrame = 1210;
constexpr int kFallFrame = 1340;
constexpr int kWhiteFrame = 1400;  // from here the fade amount follows the second fader
constexpr int kWhiteLastFrame = 1430;
constexpr int kLogoSoundFrame = 1440;
constexpr int kLastFrame = 1450;
// While the hero is above this y and the backdrop is still above 0, both move down a pixel per
// frame, so the picture scrolls as he walks.
constexpr float kHeroRestY = 72.0f;
// The top piece rises over the 181 frames from 580 to 760, which is 22.625 in all (y 32 to 9.375).
// The side pieces move over the 121 frames from 640 to 760, 15.125 each (x 40 to 55.125, and 104
// to 88.875).
constexpr float kPieceStep = 0.125f;
constexpr int kGlowInset = 16;  // the 48 x 48 glow is centred on the 16 x 16 hero

// The frames on which the hero is given the Up key, as inclusive ranges.
struct FrameRange {
  int first;
  int last;
};
// The ranges overlap neither each other nor the other script frames; this matters because RunRow
// takes only the first matching case.
constexpr FrameRange kWalkBursts[] = {{31, 48},   {120, 153}, {170, 204}, {250, 284}, {400, 407},
                                      {446, 452}, {492, 497}, {520, 526}, {560, 573}};

bool InWalkBurst(int f) {
  for (const FrameRange& range : kWalkBursts) {
    if (f >= range.first && f <= range.last) return true;
  }
  return false;
}

// The channel that PlaySound returns is not kept, so the scene cannot stop or change these sounds
// later.
void PlayOnFreshChannel(const char* name) {
  platform::PlaySound(platform::LoadSound(name, false));
}

}  // namespace

// Every object is made here, so no field is null when Initialize or Timeline runs.
IntroEventSecondPart::IntroEventSecondPart()
    : _fader(std::make_shared<objFader>()),
      _brem(std::make_shared<actBrem>()),
      _objBackdrop(std::make_shared<objSecondIntroBackdrop>()),
      _objOrvantisLeft(std::make_shared<objIntroOrvantis>()),
      _objOrvantisTop(std::make_shared<objIntroOrvantis>()),
      _objOrvantisRight(std::make_shared<objIntroOrvantis>()),
      _objBremGlow(std::make_shared<objIntroBremGlow>()),
      _objIntroBremFloater(std::make_shared<objIntroBremFloater>()),
      _objFader2(std::make_shared<objFader2>()),
      _objBremGlow2(std::make_shared<objIntroBremFallGlow>()) {}

// The objects are released last field first, as members are destroyed.
IntroEventSecondPart::~IntroEventSecondPart() = default;

int IntroEventSecondPart::Initialize() {
  // StepScene calls Initialize on every update, so this flag limits the setup to one run.
  if (_initialized == 1) return 0;
  PoseHero(*_brem, kHeroStand, 72.0f, 104.0f, false);
  _objOrvantisLeft->_x = 40.0f;
  _objOrvantisLeft->_y = 32.0f;
  _objOrvantisTop->_x = 72.0f;
  _objOrvantisTop->_y = 32.0f;
  _objOrvantisRight->_x = 104.0f;
  _objOrvantisRight->_y = 32.0f;
  // The three glows run out of step.
  _objOrvantisTop->_animation2->_curframe = 1;
  _objOrvantisRight->_animation2->_curframe = 2;
  _active = 1;
  _activetimeline = 1;
  _initialized = 1;
  return 0;
}

void IntroEventSecondPart::RunRow(int f) {
  // Exactly one branch runs per frame. The 31 frames from 0 to 30 take 1.24 in all off the cover's
  // alpha.
  if (f >= 0 && f <= kCoverThinLastFrame) {
    _fader->_alpha -= 0.04f;
  } else if (InWalkBurst(f)) {
    // The count is cleared after the hero's Update in StepAndDrawObjects, so the Up key holds for
    // this frame only.
    ++_brem->_uppressed;
  } else if (f == kKeyBounceFrame) {
    PlayOnFreshChannel("incbin::sounds/qmxKeyBounce.wav");
  } else if (f >= kPiecesMoveFrame && f <= kPiecesStopFrame) {
    _objOrvantisTop->_y -= kPieceStep;
    if (f >= kPiecesCloseFrame) {
      _objOrvantisLeft->_x += kPieceStep;
      _objOrvantisRight->_x -= kPieceStep;
    }
  } else if (f == kGlowFrame) {
    _objBremGlow->_active = 1;
    PlayOnFreshChannel("incbin::sounds/qmxEssenceGlow.wav");
  } else if (f == kFloatFrame) {
    _objIntroBremFloater->Initialize();
  } else if (f == kCoverRiseFrame) {
    // The cover's step turns positive here; its alpha is forced to 1 at frame 1186, then cleared
    // to 0 with the step stopped at frame 1210.
    _fader->_alphastep = 0.04f;
  } else if (f == kWaveFrame) {
    gSinScreen->initialized = 0;
    gSinScreen->InitializeIntroPhase();
    gSinScreen->active = 1;
    _fader->_alpha = 1.0f;
  } else if (f == kCoverClearFrame) {
    // The second fader starts to thin in the same frame as the first one is cleared.
    _objFader2->_alphastep = -0.04f;
    _fader->_alphastep = 0.0f;
    _fader->_alpha = 0.0f;
  } else if (f == kFallFrame) {
    PlayOnFreshChannel("incbin::sounds/qmxOrvantis.wav");
    // From now on StepAndDrawObjects stops adding the floater's offset and places the fall glow
    // instead of the first glow.
    _brem->_state = kHeroFall;
  } else if (f >= kWhiteFrame && f <= kWhiteLastFrame) {
    platform::SetChannelVolume(_musicchannel, 1.0f - 0.075f);
    _objFader2->_alphastep = 0.25f;
  } else if (f == kLogoSoundFrame) {
    PlayOnFreshChannel("incbin::sounds/qmxLogoAppear.wav");
  } else if (f == kLastFrame) {
    // The wave screen is switched off and marked uninitialized before the scene completes.
    gSinScreen->initialized = 0;
    gSinScreen->active = 0;
    // With _complete set, Timeline stops the music and no longer steps the objects, and StepScene
    // reports completion on the next update.
    _complete = 1;
  }
}

void IntroEventSecondPart::StepAndDrawObjects() {
  // The view follows the hero up the room until the picture reaches the top.
  if (_brem->_y < kHeroRestY && _objBackdrop->_y < 0.0f) {
    _brem->_y += 1.0f;
    _objBackdrop->_y += 1.0f;
  }
  _brem->Update();
  // The floater's Update returns a y offset, which is added after the hero's own Update; while the
  // hero falls it is not added.
  if (_brem->_state != kHeroFall) _brem->_y += _objIntroBremFloater->Update();
  _brem->_uppressed = 0;

  _objBackdrop->Draw();
  for (const auto& piece : {_objOrvantisLeft, _objOrvantisTop, _objOrvantisRight}) {
    // The pieces take the backdrop's scroll before they are drawn, so they move with the picture.
    piece->PassYView(_objBackdrop->_y);
  }
  for (const auto& piece : {_objOrvantisLeft, _objOrvantisTop, _objOrvantisRight}) piece->Draw();
  _brem->Draw();

  // With the hero at x 72 the glow starts at 56, so its 48 px span from 56 to 104 is centred on
  // the hero's span from 72 to 88.
  const float glowX = _brem->_x - static_cast<float>(kGlowInset);
  const float glowY = _brem->_y - static_cast<float>(kGlowInset);
  if (_brem->_state != kHeroFall) {
    _objBremGlow->_x = glowX;
    _objBremGlow->_y = glowY;
    _objBremGlow->Draw();
  } else {
    _objBremGlow2->_x = glowX;
    _objBremGlow2->_y = glowY;
    // With no animation shown, the fall glow keeps the frame it last had.
    if (const Animation* shown = _brem->ShownAnimation()) {
      _objBremGlow2->_bremframe = shown->_curframe;
    }
    _objBremGlow2->Draw();
  }
}

int IntroEventSecondPart::Timeline() {
  const int f = _frame;
  // The music channel is stopped by this Timeline on completion and by SkipToTitle when Start is
  // pressed.
  if (f == 0) {
    platform::PlaySound(platform::LoadSound("incbin::music/qmxIntro2.ogg", false), _musicchannel);
  }
  // RunRow comes first, so its changes reach this call's step and draw.
  RunRow(f);

  if (_complete == 0) {
    StepAndDrawObjects();
  } else {
    platform::StopChannel(_musicchannel);
  }

  // The faders are drawn over everything, even after completion.
  _fader->Draw();
  _objFader2->Draw();

  if (platform::KeyHit(gKeys.start) != 0) {
    SkipToTitle(*this);
  }
  // Before frame 1400 the global fade is reset to 0 on every call.
  if (f < kWhiteFrame) gFade = 0.0f;
  return 0;
}
