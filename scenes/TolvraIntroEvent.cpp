/*
 * Scripts Tolvra's introduction frame by frame in Timeline. Her actor reads the fields this scene
 * writes: position, height, pose, surprise flag and mode. Paused stretches rely on Timeline
 * running while _frame is held: frame 30 lifts its own pause when the dialog closes. DropBook
 * hands the screen to TolvraDropBookState, and the drop state's end clears the pause to let frame
 * 214 onward play.
 */
#include "scenes/TolvraIntroEvent.h"

#include "core/Globals.h"
#include "core/ResourceManager.h"
#include "core/State.h"
#include "dialog/DialogSystem.h"
#include "dialog/DialogValues.h"
#include "objects/Brem.h"
#include "scenes/StoryHeroes.h"
#include "scenes/TolvraBook.h"
#include "scenes/TolvraBookOnGround.h"
#include "scenes/TolvraDropBookState.h"

namespace {

constexpr int kDialogYPos = 96;
constexpr int kGreetingDialog = 16;
constexpr int kLastDialog = 15;
constexpr float kDropHeight = 10.0f;
constexpr float kFadeStep = 0.16f;
constexpr float kBookX = 128.0f;
constexpr float kBookY = 80.0f;

// Both ends are inclusive: Between(f, 41, 50) covers 10 frames.
bool Between(int frame, int first, int last) { return frame >= first && frame <= last; }

}  // namespace

TolvraIntroEvent::TolvraIntroEvent() : _tolvrabook(std::make_shared<objIntroTolvraBook>()) {}

TolvraIntroEvent::~TolvraIntroEvent() = default;

int TolvraIntroEvent::Initialize() {
  _active = 1;
  _activetimeline = 1;
  _initialized = 1;
  return 0;
}

void TolvraIntroEvent::WalkStep(int first, int second) {
  ++_framecount;
  if (_framecount == 1) {
    _returnframe = first;
  } else if (_framecount == 8) {
    _returnframe = second;
    // Setting the count to -7 makes it reach 1 again after exactly 8 more calls, when the first
    // pose returns.
    _framecount = -7;
  }
}

// Replaces any flying book with a lying one at 128, 80. It then pauses here at frame 214, so 213
// cannot run twice. The current state is deactivated and appended to the state list, then the drop
// state is made current. The drop state later looks up that appended state to return to play.
void TolvraIntroEvent::DropBook() {
  const auto objects = CurrentRoomObjects();
  if (objects) {
    for (const auto& book : objects->All<objIntroTolvraBook>()) objects->Remove(book);
    auto lying = std::make_shared<objIntroTolvraBook2>();
    lying->_x = kBookX;
    lying->_y = kBookY;
    lying->Initialize();
    objects->AddLast(lying);
  }
  _returnframe = 10;
  PlaySfx(kSfxMenuClose);
  gFade = 1.0f;
  _timelinepaused = 1;
  _tolvrasurprised = 0;
  _frame = 214;
  gCurrentState->_active = 0;
  gStates->AddLast(gCurrentState);
  MakeStateCurrent(std::make_shared<TolvraDropBookState>(), {.active = true});
}

int TolvraIntroEvent::Timeline() {
  const int f = _frame;
  if (f == 1) {
    PlayStorySound(kTapSound);
    _tolvrasurprised = 1;
    _returnframe = 1;
  } else if (f == 20) {
    OpenDialog(kGreetingDialog, kDialogYPos);
    _timelinepaused = 1;
    // The jump to 30 skips frames 21 to 29. Frame 30 then waits, paused, for the greeting to
    // close.
    _frame = 30;
  } else if (f == 30) {
    if (gDialogOpen == 0) {
      FreezeHeroes();
      _timelinepaused = 0;
    }
  } else if (f == 40) {
    PlayStorySound(kJumpSound);
    _tolvrasurprised = 0;
    _y += kDropHeight;  // she now drops to a ground line 10 px lower
    _z = kDropHeight;
  } else if (Between(f, 41, 50)) {
    // Ten steps of 1 bring _z from 10 back to 0, and frame 51 sets it to exactly 0.
    _z -= 1.0f;
  } else if (f == 51) {
    _z = 0.0f;
  } else if (f == 90) {
    _returnframe = 2;
  } else if (Between(f, 120, 136)) {
    // 17 frames of 1 px move her 17 px right.
    _x += 1.0f;
    WalkStep(3, 2);
    // Resetting the count makes the next walk start on its first pose.
    if (f == 136) _framecount = 0;
  } else if (Between(f, 140, 150)) {
    _y -= 1.0f;
    WalkStep(4, 5);
  } else if (f == 151) {
    _returnframe = 3;
  } else if (Between(f, 181, 186)) {
    _x += 1.0f;
    WalkStep(3, 2);
  } else if (f == 194) {
    PlayStorySound(kTapSound);
    _tolvrasurprised = 1;
    _returnframe = 8;
  } else if (Between(f, 195, 200)) {
    // Six frames take her up 3 px and right 3 px; the next six bring her down 3 px and right 1.5
    // px.
    _z += 0.5f;
    _x += 0.5f;
  } else if (Between(f, 201, 206)) {
    _z -= 0.5f;
    _x += 0.25f;
  } else if (f == 207) {
    _z = 0.0f;
    PlayStorySound(kJumpSound);
    // The book starts from her current spot and enters the room's list only here.
    _tolvrabook->Initialize();
    _tolvrabook->_x = _x;
    _tolvrabook->_y = _y;
    if (const auto objects = CurrentRoomObjects()) objects->AddLast(_tolvrabook);
  } else if (Between(f, 208, 211)) {
    // Four steps of 0.16 whiten the screen before the hand-over at frame 213.
    gFade += kFadeStep;
  } else if (f == 213) {
    DropBook();
  } else if (Between(f, 215, 230)) {
    gFade -= kFadeStep;
    _x += 0.1f;
  } else if (f == 261) {
    PlayStorySound(kJumpSound);
    _returnframe = 12;
    _z += 0.5f;
  } else if (Between(f, 262, 266)) {
    _returnframe = 12;
    _z += 0.5f;
  } else if (Between(f, 267, 272)) {
    _z -= 0.5f;
  } else if (f == 273) {
    _z = 0.0f;
    _timelinepaused = 1;
    // The pause holds _frame, so the next calls run frame 274 and then frame 275. Frame 275 waits
    // until the last dialog closes.
    _frame = 274;
  } else if (f == 274) {
    OpenDialog(kLastDialog, kDialogYPos);
    // From this frame on, her actor guards the right edge.
    _returnmode = 1;
    _frame = 275;
  } else if (f == 275) {
    if (gDialogOpen == 0) _timelinepaused = 0;
  } else if (f == 276) {
    ReleaseHeroes();
  } else if (Between(f, 280, 290)) {
    _returnframe = 11;
  } else if (Between(f, 291, 301)) {
    _returnframe = 12;
  } else if (f == 302) {
    // The idle loop runs frames 280 to 302: pose 11 for 11 frames, pose 12 for 11 frames, then
    // back to 280.
    _frame = 280;
  }
  return 0;
}
