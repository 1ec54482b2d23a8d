#include "scenes/TolvraBookOnGround.h"

#include "core/GameManager.h"
#include "core/Globals.h"
#include "core/LayerImage.h"
#include "core/ResourceManager.h"
#include "dialog/DialogSystem.h"
#include "dialog/DialogValues.h"
#include "objects/Brem.h"
#include "platform/Sound.h"
#include "platform/Stream.h"
#include "scenes/StoryHeroes.h"
#include "scenes/TolvraBook.h"

namespace {

constexpr int kTouchSize = 16;
constexpr float kFlashStep = 0.2f;
constexpr int kFirstDialog = 19;
constexpr int kSecondDialog = 20;

}  // namespace

int objIntroTolvraBook2::LoadNPC() {
  _sprite = SpriteSheet(kSprTolvra);
  _boundary._x = 4.0f;
  _boundary._y = 4.0f;
  _boundary._w = 4;
  _boundary._h = 4;
  return 0;
}

int objIntroTolvraBook2::Update() {
  if (_mode == 0) {
    // The touch square is the whole cell, larger than the blocking box, so
    // the hero reaches it before the box can stop him.
    for (const auto& hero : CurrentHeroes()) {
      if (HeroTouches(*hero, Trunc(_x), Trunc(_y), kTouchSize, kTouchSize)) {
        SetHeroFrozen(*hero, true);
        _mode = 1;
      }
    }
  } else if (_mode == 1 && gFade < 1.0f) {
    if (_soundplaying == 0) {
      PlaySfx(kSfxGetSword);
      _soundplaying = 1;
    }
    gFade += kFlashStep;
  } else if (_mode == 1) {
    OpenDialog(kFirstDialog, kCharacterDialogY);
    _mode = 2;
  } else if (_mode == 2) {
    gFade -= kFlashStep;
    if (gDialogOpen == 0) {
      OpenDialog(kSecondDialog, kCharacterDialogY);
      _mode = 3;
    }
  } else if (_mode == 3 && gDialogOpen == 0) {
    platform::StopChannel(gStoryMusicChannel);
    // A marker that cannot be written is reported on standard error; the
    // flag holds for the rest of the run all the same.
    platform::CreateMarkerFile(kMarkerFileName);
    gMarkerFile = 1;
    gGameManager->Intro();
  }
  return 0;
}

int objIntroTolvraBook2::DrawOffset(float xoff, float yoff) {
  if (_initialized != 1) return 0;
  QueueLayerImage(_sprite, _x + xoff, _y + yoff, kTolvraBookImage, kLayerBehindObjects);
  return 0;
}
