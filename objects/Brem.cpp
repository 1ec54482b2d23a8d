/*
 * Builds the hero's animation table from a data list, creates and poses heroes, switches their
 * keys and active flags, and supplies the hooks the core calls. Initialize loads the sheet, then
 * fills a 50-entry table in which every entry a row names points at one shared Animation, so the
 * facings of that row step together. Entries no row names stay empty, and AnimationAt returns
 * nullptr for them. Freezing and releasing act on every hero in the current state's object list.
 */
#include "objects/Brem.h"

#include <initializer_list>
#include <vector>

#include "core/GameState.h"
#include "core/Globals.h"
#include "core/Links.h"
#include "core/ResourceManager.h"
#include "core/State.h"
#include "objects/Pickup.h"

namespace {

// One row of the hero's animation table; a list of one value applies to
// every frame. The entries of a row share one Animation.
struct AnimationRow {
  // These are the table indices this row fills. The per-frame lists carry frames + 1 values, for
  // example 16 for the swing rows, whose frames is 15.
  std::vector<int> entries;
  int frames;
  std::vector<int> images;
  std::vector<int> xoffsets;
  std::vector<int> yoffsets;
  std::vector<int> flipx;
  int delay;
  int loop;
};

// Expands value/count runs: {{0, 7}, {-1, 1}} becomes seven 0s followed by a single -1.
std::vector<int> Repeat(std::initializer_list<std::pair<int, int>> runs) {
  std::vector<int> values;
  for (const auto& [value, count] : runs) values.insert(values.end(), static_cast<size_t>(count), value);
  return values;
}

// Sixteen values: 0 seven times, then -1, -2, -3 five times, -2 and -1, pulling the picture back 3
// pixels mid-swing and returning. It is used as the y offset of row 12 and the x offset of row 15.
const std::vector<int> kSwingBack = Repeat({{0, 7}, {-1, 1}, {-2, 1}, {-3, 5}, {-2, 1}, {-1, 1}});
const std::vector<int> kSwingAhead = Repeat({{0, 7}, {1, 1}, {2, 1}, {3, 5}, {2, 1}, {1, 1}});

std::vector<AnimationRow> HeroAnimationRows() {
  return {
      {{0}, 0, {1}, {0}, {0}, {0}, 0, 1},
      {{1}, 0, {2}, {0}, {0}, {1}, 0, 1},
      {{2}, 0, {0}, {0}, {0}, {0}, 0, 1},
      {{3}, 0, {2}, {0}, {0}, {0}, 0, 1},
      {{4}, 1, {1, 1}, {0}, {0}, {1, 0}, 8, 1},
      {{5}, 1, {2, 3}, {0}, {0}, {1, 1}, 8, 1},
      {{6}, 1, {0, 0}, {0}, {0}, {1, 0}, 8, 1},
      {{7}, 1, {2, 3}, {0}, {0}, {0, 0}, 8, 1},
      {{12}, 15, Repeat({{32, 3}, {33, 13}}), {0}, kSwingBack, {0}, 0, 1},
      {{13}, 15, Repeat({{36, 3}, {45, 13}}), kSwingAhead, {0}, {1}, 0, 1},
      {{14}, 15, Repeat({{34, 3}, {35, 13}}), {0}, kSwingAhead, {0}, 0, 1},
      {{15}, 15, Repeat({{36, 3}, {45, 13}}), kSwingBack, {0}, {0}, 0, 1},
      {{20, 21, 22, 23}, 3, {16, 17, 18, 0}, {0}, {0}, {0}, 2, 1},
      {{28, 29, 30, 31}, 0, {6}, {0}, {0}, {0}, 0, 1},
      {{32}, 1, {46, 47}, {0}, {0}, {0}, 8, 1},
      {{33}, 1, {51, 52}, {0}, {0}, {1, 1}, 8, 1},
      {{34}, 1, {48, 49}, {0}, {0}, {0}, 8, 1},
      {{35}, 1, {51, 52}, {0}, {0}, {0}, 8, 1},
      {{36, 37, 38, 39}, 7, {29, 29, 29, 29, 30, 30, 31, 63}, {0}, {0}, {0}, 6, 0},
      {{40, 41, 42, 43}, 7, {24, 25, 26, 27, 28, 27, 26, 25}, {0}, {0}, {0, 0, 0, 0, 0, 1, 1, 1},
       4, 1},
  };
}

// Per-frame values of a row: one value for every frame, or one per frame.
void Fill(std::vector<int>& target, const std::vector<int>& values) {
  // Any list longer than one value must cover target.size(), because values[f] is read for every
  // frame.
  for (size_t f = 0; f < target.size(); ++f) target[f] = values.size() == 1 ? values[0] : values[f];
}

AnimationPtr BuildAnimation(const AnimationRow& row) {
  auto animation =
      CreateAnimation(row.frames, 0, std::vector<int>(static_cast<size_t>(row.frames) + 1), 0, row.delay);
  // DimOffsets runs before the Fill calls, which write into the per-frame vectors at whatever size
  // they have at that point.
  animation->DimOffsets();
  Fill(animation->_imageindex, row.images);
  Fill(animation->_xoffset, row.xoffsets);
  Fill(animation->_yoffset, row.yoffsets);
  Fill(animation->_flipx, row.flipx);
  // Only rows 36 to 39 set loop to 0.
  animation->_loop = row.loop;
  return animation;
}

}  // namespace

actBrem::actBrem() = default;

// Drops the held item and the pickup shown overhead.
actBrem::~actBrem() {
  _iteminuse.reset();
  _objoverhead.reset();
}

int actBrem::Initialize() {
  _objname = "Brem";
  _image = SpriteSheet(kSprBrem);
  _attribute = 0;
  gCurrentState->CastStatusToHero();
  // The table is cleared to 50 empty entries first, so entries no row names (8 to 11, 16 to 19, 24
  // to 27, 44 to 49) stay empty, and a repeated Initialize replaces every old animation. The
  // highest index any row names is 43.
  _animation.assign(kHeroAnimationCount, nullptr);
  for (const AnimationRow& row : HeroAnimationRows()) {
    const AnimationPtr animation = BuildAnimation(row);
    // Entries 20 to 23, for example, share one pointer, so they also share its current frame.
    for (int entry : row.entries) _animation[static_cast<size_t>(entry)] = animation;
  }
  _boundary._x = 3.0f;
  _boundary._y = 7.0f;
  _boundary._w = 9;
  _boundary._h = 7;
  _active = 1;
  _initialized = 1;
  return 0;
}

// Initialize leaves _state, _dir, _x and _y alone, so the values set before it survive.
BremPtr CreateHeroAtStart() {
  auto hero = std::make_shared<actBrem>();
  hero->_state = kHeroStand;
  hero->_dir = kDown;
  hero->_x = 64.0f;
  hero->_y = 64.0f;
  hero->Initialize();
  return hero;
}

BremPtr CreateHero() {
  auto hero = std::make_shared<actBrem>();
  hero->Initialize();
  return hero;
}

int HeroNoOp() { return 0; }

std::vector<BremPtr> CurrentHeroes() {
  if (!gCurrentState || !gCurrentState->_objects) return {};
  return gCurrentState->_objects->All<actBrem>();
}

void SetHeroKeys(actBrem& hero, bool on) {
  if (hero._input) hero._input->_active = on ? 1 : 0;
}

void SetHeroFrozen(actBrem& hero, bool frozen) {
  hero._active = frozen ? 0 : 1;
  SetHeroKeys(hero, !frozen);
}

void FreezeHeroes() {
  for (const BremPtr& hero : CurrentHeroes()) SetHeroFrozen(*hero, true);
}

void ReleaseHeroes() {
  for (const BremPtr& hero : CurrentHeroes()) SetHeroFrozen(*hero, false);
}

void PoseHero(actBrem& hero, int state, float x, float y, bool readsKeys) {
  hero.Initialize();
  hero._state = state;
  hero._x = x;
  hero._y = y;
  SetHeroKeys(hero, readsKeys);
}

// 256 is what GetCollision returns for an overlapping character, so characters block as well.
bool IsBlockingCode(int code) {
  return code == 1 || code == 3 || code == 4 || code == 17 || code == 256;
}

// --- called by the core (core/Links.h) ---

void AddHeroAtStart(GameState& state) { state._objects->AddLast(CreateHeroAtStart()); }

std::shared_ptr<actBrem> CreateHeroObject() { return std::make_shared<actBrem>(); }

// The posed walking hero reads no keys.
void PoseWalkingHero(actBrem& hero, float x, float y) { PoseHero(hero, kHeroWalk, x, y, false); }

void KeepHeroWalkingDown(actBrem& hero) {
  hero._state = kHeroWalk;
  hero._dir = kDown;
}

// Only the shown animation advances, so the hero animates in place without moving.
void DrawHeroWalkingInPlace(actBrem& hero) {
  if (Animation* shown = hero.ShownAnimation()) shown->Update();
  hero.Draw();
}

// Both slots are set on every hero in the list.
void SetHeroSlots(ObjectList& objects, int slotA, int slotB) {
  objects.ForEach<actBrem>([slotA, slotB](const std::shared_ptr<actBrem>& hero) {
    hero->_Abuttonslot = slotA;
    hero->_Bbuttonslot = slotB;
  });
}
