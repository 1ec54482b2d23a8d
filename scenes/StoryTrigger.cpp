/*
 * The trigger opens dialog 10 once any hero's x reaches -4 or less. The first update after the
 * dialog has closed starts the looping music and requests the room transition.
 */
#include "scenes/StoryTrigger.h"

#include "core/Globals.h"
#include "dialog/DialogSystem.h"
#include "dialog/DialogValues.h"
#include "objects/Brem.h"
#include "platform/Sound.h"
#include "world/RoomTransition.h"

namespace {

constexpr float kLeftEdgeX = -4.0f;
constexpr int kTriggerDialog = 10;
const char* const kStoryMusic = "incbin::music/qmxTolvra.ogg";

}  // namespace

int objNPCintrodummytext::Talk() {
  OpenDialog(kTriggerDialog, kCharacterDialogY);
  return 0;
}

int objNPCintrodummytext::Update() {
  if (_active == 1) {
    for (const auto& hero : CurrentHeroes()) {
      if (hero->_x <= kLeftEdgeX) {
        Talk();
        _active = 0;
      }
    }
  }
  // The first update after dialog 10 has closed.
  if (_musicplaying == 0 && gDialogOpen == 0 && _active == 0) {
    // _musicplaying keeps this block to a single run, and the channel is kept in
    // gStoryMusicChannel.
    gStoryMusicChannel =
        platform::PlaySound(platform::LoadSound(kStoryMusic, true), gStoryMusicChannel);
    _musicplaying = 1;
    BeginRoomTransition(gCurrentRoom - 1);
  }
  return 0;
}
