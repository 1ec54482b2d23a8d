/*
 * Runs the awakening scene: the hero floats, descends, waits on a dialog, falls and, at frame 500,
 * starts the game. RunRow does the frame's script step and DrawScene draws the hero and one glow
 * on every call. Around the dialog the timeline is paused and the frame is advanced by hand, so
 * frames 360 and 361 each last until their own step moves on.
 */
#include "scenes/IntroEventGameStart.h"

#include <cstdio>

#include "core/GameManager.h"
#include "core/Globals.h"
#include "core/LayerImage.h"
#include "dialog/DialogSystem.h"
#include "dialog/DialogValues.h"
#include "objects/Brem.h"
#include "platform/Graphics.h"
#include "scenes/objIntroBremFallGlow.h"
#include "scenes/objIntroBremFloater.h"
#include "scenes/objIntroBremGlow.h"

namespace {

constexpr int kMusicFrame = 1;
constexpr int kLastDescentFrame = 340;
constexpr int kDialogFrame = 360;
constexpr int kWaitFrame = 361;
constexpr int kResumeFrame = 362;
constexpr int kPlayFrame = 500;

constexpr int kAwakeningDialog = 8;
constexpr int kDialogBoxY = 78;
constexpr float kDescentStep = 0.22f;
constexpr float kGlowOffset = 16.0f;

}  // namespace

IntroEventGameStart::IntroEventGameStart()
    : _brem(std::make_shared<actBrem>()),
      _objBremGlow(std::make_shared<objIntroBremGlow>()),
      _objIntroBremFloater(std::make_shared<objIntroBremFloater>()),
      _objBremGlow2(std::make_shared<objIntroBremFallGlow>()) {}

IntroEventGameStart::~IntroEventGameStart() = default;

int IntroEventGameStart::Initialize() {
  // The guard keeps a second call from posing the hero again in the middle of the scene.
  if (_initialized == 1) return 0;
  PoseHero(*_brem, kHeroFloat, 72.0f, -32.0f, true);
  _objIntroBremFloater->Initialize();
  // Regular up-and-down bobbing from the start, without the rising beginning.
  _objIntroBremFloater->_beginning = 0;
  _objBremGlow->_active = 1;
  _active = 1;
  _activetimeline = 1;
  _initialized = 1;
  return 0;
}

int IntroEventGameStart::Timeline() {
  RunRow(_frame);
  DrawScene();
  return 0;
}

void IntroEventGameStart::RunRow(int f) {
  if (f == kMusicFrame) {
    platform::PlaySound(platform::LoadSound("incbin::music/qmxSivrel.ogg", true), _musicchannel);
  } else if (f >= 2 && f <= kLastDescentFrame) {
    // 339 steps of 0.22 lower the hero about 74.6 pixels, on top of the floater's bobbing.
    _brem->_y += kDescentStep;
  } else if (f == kDialogFrame) {
    _timelinepaused = 1;
    std::printf("???\n");  // meant: the game's own line on standard output
    std::fflush(stdout);
    gDialog->ActivateDialog(kAwakeningDialog, kDialogBoxY);
    ++_frame;
  } else if (f == kWaitFrame) {
    // While the dialog is open this returns with the timeline paused, so the frame stays 361 and
    // the fall waits for the player.
    if (gDialogOpen != 0) return;
    _objBremGlow->_active = 0;
    platform::PlaySound(platform::LoadSound("incbin::sounds/qmxOrvantis.wav", false));
    _brem->_state = kHeroFall;
    ++_frame;
  } else if (f == kResumeFrame) {
    // Unpausing lets Event count from 362 again, so frame 500 comes 138 calls later.
    _timelinepaused = 0;
  } else if (f == kPlayFrame) {
    platform::StopChannel(_musicchannel);
    gGameManager->BeginGame();
  }
}

void IntroEventGameStart::DrawScene() {
  _brem->Update();
  platform::SetColor(0, 0, 0);
  QueueLayerRect(0.0f, 0.0f, static_cast<float>(kScreenWidth), static_cast<float>(kScreenHeight),
                 kLayerTiles);
  platform::SetColor(255, 255, 255);
  // The floater's result is added to y on every call, so it moves the hero rather than setting its
  // position.
  _brem->_y += _objIntroBremFloater->Update();
  _brem->Draw();
  // Both glows follow the hero, 16 pixels up and left, even the one not drawn, so the fall glow is
  // already in place when frame 361 switches to it.
  for (Obj* glow : {static_cast<Obj*>(_objBremGlow.get()), static_cast<Obj*>(_objBremGlow2.get())}) {
    glow->_x = _brem->_x - kGlowOffset;
    glow->_y = _brem->_y - kGlowOffset;
  }
  if (_objBremGlow->_active == 1) {
    _objBremGlow->Draw();
  } else {
    if (const Animation* shown = _brem->ShownAnimation()) {
      _objBremGlow2->_bremframe = shown->_curframe;
    }
    _objBremGlow2->Draw();
  }
}
