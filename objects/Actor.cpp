/*
 * Draws an actor's current animation frame, probes the current room's tiles and characters around
 * the actor's box, tracks state changes and reads keys. Draw takes table entry _state + _dir,
 * reads that animation's per-frame offsets and flips at its current frame, and queues one
 * sprite-sheet frame on the objects layer, raised by _z. GetCollision and GetNPCDialog both move
 * the box by (dx, dy) before testing it. A state handler is expected to call ValidateState once
 * per frame so that _stateframes counts and a new animation is rewound.
 */
#include "objects/Actor.h"

#include "core/DataManager.h"
#include "core/Globals.h"
#include "core/LayerImage.h"
#include "core/State.h"
#include "objects/HeroState.h"
#include "objects/NPC.h"
#include "platform/Graphics.h"
#include "world/Map.h"

// Each actor gets its own key reader and overlay, so switching one actor's keys off leaves the
// others reading.
Actor::Actor() : _input(std::make_shared<ActorControl>()), _overlay(std::make_shared<Overlay>()) {}

Animation* Actor::AnimationAt(int index) const {
  // A negative or past-the-end index gives nullptr, and an entry inside the table may itself be
  // empty, which also gives nullptr.
  if (index < 0 || index >= static_cast<int>(_animation.size())) return nullptr;
  return _animation[static_cast<size_t>(index)].get();
}

int Actor::Draw() {
  DrawShadow();
  // The shadow is drawn even when nothing else is. This check is on entry _state alone; the shown
  // entry _state + _dir is checked separately below.
  if (AnimationAt(_state) == nullptr) return 0;
  DrawStatus();
  Animation* shown = ShownAnimation();
  if (shown == nullptr) return 0;
  const size_t f = static_cast<size_t>(shown->_curframe);
  // A per-frame list shorter than the current frame reads as 0, meaning no offset and no flip.
  auto at = [f](const std::vector<int>& values) { return f < values.size() ? values[f] : 0; };

  float x;
  float w;
  // A flip draws from the right edge with a negative width. With Trunc(_x) 10, offset 2 and width
  // 16, x is 28 and w is -16. The unflipped path instead truncates _x plus the offset together.
  if (at(shown->_flipx) == 1) {
    x = static_cast<float>(Trunc(_x) + at(shown->_xoffset) + _drawwidth);
    w = static_cast<float>(-_drawwidth);
  } else {
    x = static_cast<float>(Trunc(_x + static_cast<float>(at(shown->_xoffset))));
    w = static_cast<float>(_drawwidth);
  }
  float y;
  float h;
  if (at(shown->_flipy) == 1) {
    y = static_cast<float>(Trunc(_y) + at(shown->_yoffset) + _drawheight);
    h = static_cast<float>(-_drawheight);
  } else {
    y = static_cast<float>(Trunc(_y + static_cast<float>(at(shown->_yoffset))));
    h = static_cast<float>(_drawheight);
  }

  // _color is set only around queuing this frame and is put back to white afterwards.
  platform::SetColor(_color.r, _color.g, _color.b);
  // Holding an item up shows one picture for every facing.
  const Animation* framed = _state == kHeroHoldUp ? AnimationAt(kHeroHoldUp) : shown;
  // While holding an item up, the frame number comes from entry kHeroHoldUp itself rather than
  // from the facing's entry; with no animation it is 0.
  const int frame = framed != nullptr ? framed->GetFrame() : 0;
  QueueLayerImageRect(_image, x, y - static_cast<float>(Trunc(_z)), w, h, frame, kLayerObjects);
  platform::SetColor(255, 255, 255);
  if (_overlay) _overlay->Draw(Trunc(_x), Trunc(_y));
  return 0;
}

int Actor::Update() { return 0; }

int Actor::DrawStatus() { return 0; }

int Actor::ConvToDummy() { return 0; }

// The count queued is the table size, empty entries included, while the ordinals number only the
// entries actually written.
int Actor::ExportAnimations() {
  DataManager& writer = *gDataManager;
  writer.QueueData(2, _objname);
  writer.QueueData(1, std::to_string(_animation.size()));
  int ordinal = 0;
  for (const AnimationPtr& entry : _animation) {
    if (!entry) continue;
    writer.QueueData(1, std::to_string(ordinal++));
    entry->QueueAnimationData();
  }
  // This is the queue's count at this point, before this last value is added.
  writer.QueueData(1, std::to_string(writer._queue->Count()));
  writer.WriteData(_objname + "_anim.ani");
  return 0;
}

int Actor::Initialize() {
  _initialized = 1;
  return 0;
}

PixelRect Actor::PlacedBox(int dx, int dy) const { return _boundary.PlacedAt(_x, _y, dx, dy); }

int Actor::GetCollision(int dx, int dy, int ignore1, int ignore2, int ignore3, int ignore4) {
  // Room 0 stands for no room; a missing room object also gives 0.
  if (gCurrentRoom == 0) return 0;
  Room* room = CurrentRoom();
  if (room == nullptr) return 0;
  const PixelRect probe = PlacedBox(dx, dy);

  int result = 0;
  // Only the first qualifying tile is kept. For example, overlapping codes 0, 14 and 3 in list
  // order while ignoring 14 gives 3, because 0 leaves result at 0 and 14 is skipped.
  room->_tiles->ForEach<Tile>([&](const std::shared_ptr<Tile>& tile) {
    if (RectsOverlap(probe, tile->_colbox.PlacedAt(tile->_x, tile->_y)) == 0) return;
    const int code = tile->_col;
    if (result == 0 && code != ignore1 && code != ignore2 && code != ignore3 && code != ignore4) {
      result = code;
    }
  });
  // Any overlapping character overrides a tile code already found.
  room->_objects->ForEach<objNPC>([&](const std::shared_ptr<objNPC>& npc) {
    if (RectsOverlap(probe, npc->PlacedBox()) != 0) result = 256;
  });
  return result;
}

int Actor::GetNPCDialog(int dx, int dy) {
  if (gCurrentRoom == 0) return 0;
  Room* room = CurrentRoom();
  if (room == nullptr) return 0;
  const PixelRect probe = PlacedBox(dx, dy);
  // Characters are tried in list order; the first one overlapping talks, and the search stops
  // there.
  for (const auto& npc : room->_objects->All<objNPC>()) {
    if (RectsOverlap(probe, npc->PlacedBox()) != 0) {
      npc->Talk();
      return 1;
    }
  }
  return 0;
}

int Actor::ValidateState() {
  // Example: after a change, the first call returns 0 with _stateframes 0, and the next call
  // returns 1 with _stateframes 1.
  if (_state == _prevstate) {
    ++_stateframes;
    return 1;
  }
  _stateframes = 0;
  // The rewound entry is _state + _dir, so a facing change alone does not rewind anything.
  if (Animation* entered = ShownAnimation()) entered->_curframe = entered->_startframe;
  _prevstate = _state;
  return 0;
}

int Actor::GetInput() {
  if (_input) {
    _input->GetInput(_rightpressed, _leftpressed, _uppressed, _downpressed, _apressed, _bpressed);
  }
  return 0;
}

int Actor::Destroy() {
  // Unlike SetActiveFlags, this does not check that a current state exists.
  gCurrentState->_objects->Remove(this);
  return 0;
}

namespace {

// Without a current state, nothing is changed.
void SetActiveFlags(int active) {
  if (!gCurrentState) return;
  gCurrentState->_objects->ForEach<Actor>(
      [active](const std::shared_ptr<Actor>& actor) { actor->_active = active; });
}

}  // namespace

int DeactivateActors() {
  SetActiveFlags(0);
  return 0;
}

int ActivateActors() {
  SetActiveFlags(1);
  return 0;
}
