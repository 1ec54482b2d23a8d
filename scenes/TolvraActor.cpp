/*
 * Runs Tolvra's introduction from her own updates. LoadNPC starts a TolvraIntroEvent at her place,
 * and each Update steps that scene and copies its position, height, surprise flag and mode back
 * onto her. DrawOffset then draws her in the scene's pose, with the surprise mark above her. Once
 * the scene reports mode 1, the same Update also guards the room's right edge against the heroes.
 */
#include "scenes/TolvraActor.h"

#include "core/LayerImage.h"
#include "core/ResourceManager.h"
#include "dialog/DialogSystem.h"
#include "objects/Brem.h"
#include "scenes/StoryHeroes.h"
#include "scenes/TolvraIntroEvent.h"
#include "world/Map.h"

namespace {

constexpr int kTalkDialog = 17;
constexpr int kGuardDialog = 18;
constexpr int kMarkDelay = 8;
constexpr float kMarkOffset = 12.0f;
constexpr int kGuardWidth = 16;

}  // namespace

objIntroTolvra2::objIntroTolvra2() : _event(std::make_shared<TolvraIntroEvent>()) {}

objIntroTolvra2::~objIntroTolvra2() = default;

int objIntroTolvra2::LoadNPC() {
  _sprite = SpriteSheet(kSprTolvra);
  _surpriseanim = CreateLoopingAnimation({0, 1}, kMarkDelay);
  // The scene's _x and _y start at 0, and Update overwrites hers from the scene, so without this
  // seeding she would jump to the room's corner on her first update.
  _event->Initialize();
  _event->_x = _x;
  _event->_y = _y;
  return 0;
}

int objIntroTolvra2::Talk() {
  OpenDialog(kTalkDialog, kCharacterDialogY);
  return 0;
}

int objIntroTolvra2::Update() {
  const auto self = weak_from_this().lock();  // her scene may change the room's list
  _event->Update();
  _x = _event->_x;
  _y = _event->_y;
  _z = _event->_z;
  _surprised = _event->_tolvrasurprised;
  _mode = _event->_returnmode;
  // The mark's animation only advances while she is surprised, so it resumes where it stopped when
  // she is startled a second time.
  if (_surprised == 1) _surpriseanim->Update();
  if (_mode == 1) {
    // The strip begins one pixel before the hero's own right-edge strip, so
    // the step that brings him into it is taken back before he can leave.
    const Room* room = CurrentRoom();
    if (room) {
      const CollisionBox& edge = room->_boundary;
      for (const auto& hero : CurrentHeroes()) {
        // Example: for a room boundary 320 wide, the strip covers x 319 to 334 over the room's
        // whole height.
        if (HeroTouches(*hero, edge._w - 1, 0, kGuardWidth, edge._h)) {
          PlayStorySound(kTapSound);
          OpenDialog(kGuardDialog, kCharacterDialogY);
          hero->_x -= 1.0f;
        }
      }
    }
  }
  return 0;
}

int objIntroTolvra2::DrawOffset(float xoff, float yoff) {
  // Nothing is drawn before she is initialized.
  if (_initialized == 0) return 0;
  DrawShadow2(xoff, yoff);
  // Subtracting _z lifts her above her ground line while she jumps; the pose is the image the
  // scene chose.
  QueueLayerImage(_sprite, _x + xoff, _y + yoff - _z, _event->_returnframe, kLayerObjects);
  if (_surprised == 1) {
    // The mark sits 12 px left of and 12 px above her drawn position, in whole pixels, so it
    // follows her height too.
    const float markX = static_cast<float>(Trunc(_x + xoff - kMarkOffset));
    const float markY = static_cast<float>(Trunc(_y + yoff - _z - kMarkOffset));
    QueueLayerImage(SpriteSheet(kSprSurprise), markX, markY, _surpriseanim->GetFrame(),
                    kLayerObjects);
  }
  return 0;
}

int objIntroTolvra2::DrawShadow2(float xoff, float yoff) {
  (void)yoff;  // the shadow stays on her ground line, whatever the room's offset
  QueueShadow(xoff + _x + 4.0f, _y + 12.0f, kLayerBehindObjects);
  return 0;
}

void ResumeIntroTolvraScenes(ObjectList& objects) {
  objects.ForEach<objIntroTolvra2>(
      [](const std::shared_ptr<objIntroTolvra2>& tolvra) { tolvra->_event->_timelinepaused = 0; });
}
