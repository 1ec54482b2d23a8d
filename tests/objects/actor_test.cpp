// The object model: collision probes, talking, state bookkeeping, key
// counters, drawing with flips and offsets, the shadow, freezing, export.
#include <filesystem>
#include <vector>

#include <gtest/gtest.h>

#include "core/DataManager.h"
#include "objects/Actor.h"
#include "objects/NPC.h"
#include "platform/Graphics.h"
#include "scenes/CreateNPC.h"
#include "world/WorldTestSupport.h"

namespace {

// Fixture for the collision, talk, state, input, drawing and export tests. Room 194 is a fresh
// empty room that is both loaded and current, and actor_ is a bare Actor placed so that its probe
// box is known.
class ActorTest : public worldtest::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    room_ = std::make_shared<Room>();
    room_->Initialize();
    gCurrentMap->_rooms[194] = room_;
    gCurrentRoom = 194;
    // Position 64.9, 64.2 truncates to 64, 64, and the box offset 3, 7 is added to give the probe
    // box (67, 71, 9, 7). The cases below rely on these exact numbers.
    actor_._boundary = BoxOf(3, 7, 9, 7);
    actor_._x = 64.9f;  // probe box (67, 71, 9, 7)
    actor_._y = 64.2f;
  }
  // Builds a box with the given position and size, since the tests need a CollisionBox with its
  // fields filled in.
  static CollisionBox BoxOf(float x, float y, int w, int h) {
    CollisionBox box;
    box._x = x;
    box._y = y;
    box._w = w;
    box._h = h;
    return box;
  }
  // A character whose 15 x 15 box starts at (x, y).
  NPCPtr AddNpc(int x, int y) {
    // Type 1 creates a character whose 15 x 15 box starts at (x, y). It goes into room 194's
    // object list, which GetCollision and GetNPCDialog search.
    NPCPtr npc = CreateNPC(1, x, y);
    room_->_objects->AddLast(npc);
    return npc;
  }

  std::shared_ptr<Room> room_;
  Actor actor_;
};

// Boxes that only touch do not count as overlapping. The dx, dy arguments move the probe before
// the test, so a touching tile one pixel away is then found.
TEST_F(ActorTest, ProbeBoxIsTheTruncatedPositionPlusTheBoxMovedByTheOffset) {
  struct Case {
    int tilex, tiley, dx, dy;
    bool found;
  };
  // The tile box is 15 x 15; the probe box spans x 67..75 and y 71..77.
  const Case cases[] = {
      {76, 71, 0, 0, false},   // left edge 76 only touches
      {75, 71, 0, 0, true},    // left edge 75 shares a column
      {52, 71, 0, 0, false},   // right edge 67 touches
      {53, 71, 0, 0, true},
      {67, 78, 0, 0, false},   // top edge 78 touches the bottom
      {67, 78, 0, 1, true},    // moved down one pixel
      {76, 71, 1, 0, true},    // moved right one pixel
      {67, 56, 0, 0, false},   // bottom edge 71 touches
      {67, 56, 0, -1, true},
  };
  // Clearing the tiles before each case leaves exactly one tile in the room.
  for (const Case& c : cases) {
    room_->_tiles->Clear();
    room_->AddTiles(0, c.tilex, c.tiley, 1);
    EXPECT_EQ(actor_.GetCollision(c.dx, c.dy, 0, 0, 0, 0), c.found ? 1 : 0)
        << c.tilex << "," << c.tiley << " moved " << c.dx << "," << c.dy;
  }
}

// GetCollision's last four arguments are codes to skip. It returns the first tile code in list
// order that is neither 0 nor skipped, or 0 if there is none. For example, with tiles 14, 2, 17
// and 2 and 14 skipped, the result is 17.
TEST_F(ActorTest, FirstOverlappingTileWhoseCodeIsNeitherZeroNorIgnoredDecides) {
  struct Case {
    std::vector<int> codes;  // overlapping tiles in list order
    std::vector<int> ignored;
    int result;
  };
  const Case cases[] = {
      {{0, 3}, {0, 0, 0, 0}, 3},  {{2, 3}, {2, 0, 0, 0}, 3},   {{3, 4}, {0, 0, 0, 0}, 3},
      {{5, 1}, {2, 14, 0, 0}, 5}, {{2, 1}, {2, 14, 0, 0}, 1},  {{14, 2, 17}, {2, 14, 0, 0}, 17},
      {{2}, {2, 14, 0, 0}, 0},    {{4, 3}, {7, 8, 9, 4}, 3},   {{}, {0, 0, 0, 0}, 0},
  };
  for (const Case& c : cases) {
    room_->_tiles->Clear();
    // Code 4 at (99, 99) lies outside the probe box. In case {4, 3} with 4 skipped, the result is
    // still 3.
    room_->AddTiles(0, 99, 99, 4);  // a tile elsewhere changes nothing
    for (int code : c.codes) room_->AddTiles(0, 64, 64, code);
    EXPECT_EQ(actor_.GetCollision(0, 0, c.ignored[0], c.ignored[1], c.ignored[2], c.ignored[3]),
              c.result);
  }
}

// An overlapping character makes GetCollision return 256. That wins over a tile with code 1, and
// 256 in the skip list does not hide it.
TEST_F(ActorTest, OverlappingCharacterWinsOverTilesAndIgnoredCodes) {
  room_->AddTiles(0, 64, 64, 1);
  AddNpc(70, 70);
  EXPECT_EQ(actor_.GetCollision(0, 0, 0, 0, 0, 0), 256);
  EXPECT_EQ(actor_.GetCollision(0, 0, 1, 256, 0, 0), 256);
  EXPECT_EQ(actor_.GetCollision(40, 0, 0, 0, 0, 0), 0);  // moved clear of both
}

// Room 0 counts as no room, and so does an empty slot of the map. Neither collisions nor dialogs
// are found there, even when tiles and a character are present.
TEST_F(ActorTest, NothingCollidesInRoomZeroOrInAnEmptyRoomSlot) {
  room_->AddTiles(0, 64, 64, 1);
  AddNpc(70, 70);
  gCurrentMap->_rooms[0] = room_;
  gCurrentRoom = 0;
  EXPECT_EQ(actor_.GetCollision(0, 0, 0, 0, 0, 0), 0);
  EXPECT_EQ(actor_.GetNPCDialog(0, 0), 0);
  gCurrentRoom = 195;  // no room loaded there
  EXPECT_EQ(actor_.GetCollision(0, 0, 0, 0, 0, 0), 0);
  EXPECT_EQ(actor_.GetNPCDialog(0, 0), 0);
}

// Counts how often Talk is called, so the test can see which character GetNPCDialog reached.
struct CountingNpc : objNPC {
  int Talk() override {
    ++talks;
    return 0;
  }
  int talks = 0;
};

// GetNPCDialog checks characters only, not tiles. It returns 1 after calling Talk on the first
// overlapping character in list order and stops there. A character that does not overlap is never
// asked to talk.
TEST_F(ActorTest, OnlyTheFirstOverlappingCharacterTalks) {
  auto far = std::make_shared<CountingNpc>();
  far->_x = 120.0f;
  auto first = std::make_shared<CountingNpc>();
  auto second = std::make_shared<CountingNpc>();
  for (const auto& npc : {far, first, second}) {
    if (npc != far) {
      npc->_x = 70.0f;
      npc->_y = 70.0f;
    }
    // Initialize runs after _x and _y are set, so each character's box follows the position it was
    // given.
    npc->Initialize();
    room_->_objects->AddLast(npc);
  }
  room_->AddTiles(0, 64, 64, 1);  // tiles are not looked at
  EXPECT_EQ(actor_.GetNPCDialog(0, 0), 1);
  EXPECT_EQ(far->talks, 0);
  EXPECT_EQ(first->talks, 1);
  EXPECT_EQ(second->talks, 0);
  // Moved up 40, the probe spans y 31..37 and misses both characters at y 70..84.
  EXPECT_EQ(actor_.GetNPCDialog(0, -40), 0);
}

// ValidateState indexes _animation by state plus direction: state 4 facing 1 uses entry 5. On a
// change of state it returns 0, resets _stateframes and rewinds that entry to _startframe. While
// the state holds, it returns 1 and counts frames.
TEST_F(ActorTest, ValidateStateCountsFramesAndRewindsTheNewAnimation) {
  for (int i = 0; i < 12; ++i) {
    auto animation = std::make_shared<Animation>();
    animation->_startframe = 1;
    animation->_curframe = 3;
    actor_._animation.push_back(animation);
  }
  actor_._state = 4;
  actor_._dir = 1;
  EXPECT_EQ(actor_.ValidateState(), 0);
  EXPECT_EQ(actor_._stateframes, 0);
  EXPECT_EQ(actor_._animation[5]->_curframe, 1);
  EXPECT_EQ(actor_._animation[4]->_curframe, 3);
  // A new direction alone leaves entry 6 at frame 3, because only a change of state rewinds.
  actor_._dir = 2;  // turning is no change of state
  EXPECT_EQ(actor_.ValidateState(), 1);
  EXPECT_EQ(actor_.ValidateState(), 1);
  EXPECT_EQ(actor_._stateframes, 2);
  EXPECT_EQ(actor_._animation[6]->_curframe, 3);
  actor_._state = 8;
  EXPECT_EQ(actor_.ValidateState(), 0);
  EXPECT_EQ(actor_._stateframes, 0);
  EXPECT_EQ(actor_._prevstate, 8);
}

// Each GetInput adds one to the counter of a held key and sets it to 0 once the key is up.
TEST_F(ActorTest, HeldFrameCountersCountUntilReleaseAndKeepWhileTheReaderIsOff) {
  std::vector<int> right;
  Press(gKeys.right);
  Press(gKeys.a);
  for (int i = 0; i < 3; ++i) {
    actor_.GetInput();
    right.push_back(actor_._rightpressed);
  }
  EXPECT_EQ(right, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(actor_._apressed, 3);
  EXPECT_EQ(actor_._leftpressed, 0);

  // With the input reader inactive, GetInput leaves every counter as it was, even for a released
  // key. The next active read then clears right and raises A to 4.
  actor_._input->_active = 0;
  Release(gKeys.right);
  actor_.GetInput();
  EXPECT_EQ(actor_._rightpressed, 3);
  actor_._input->_active = 1;
  actor_.GetInput();
  EXPECT_EQ(actor_._rightpressed, 0);
  EXPECT_EQ(actor_._apressed, 4);
}

// Fills entries 28 to 31 of a 36-entry table, one per facing of state 28. Each entry shows its own
// index as its frame, so the drawn frame tells which entry was used.
class ActorDrawTest : public ActorTest {
 protected:
  void SetUp() override {
    ActorTest::SetUp();
    actor_._animation.assign(36, nullptr);
    for (int i = 28; i <= 31; ++i) {
      auto animation = std::make_shared<Animation>();
      animation->DimOffsets();
      animation->_imageindex = {i};  // each entry shows its own index
      actor_._animation[static_cast<size_t>(i)] = animation;
    }
    actor_._state = 28;
  }
  // Fetches the single record on layer 1 and fails the test if there is not exactly one. It
  // returns null on an empty layer so the caller can stop.
  std::shared_ptr<LayerImage> OnlySprite() {
    const auto records = Layer(1);
    EXPECT_EQ(records.size(), 1u);
    return records.empty() ? nullptr : records[0];
  }
};

// Facing 1 in state 28 shows entry 29. Flipping a direction moves that edge by the frame size and
// makes the matching size negative.
TEST_F(ActorDrawTest, FlipsAndOffsetsPlaceTheFrame) {
  struct Case {
    int flipx, flipy, xoff, yoff;
    float x, y, w, h;
  };
  const Case cases[] = {
      {0, 0, 2, 0, 12.0f, 20.0f, 16.0f, 16.0f},     // trunc(10.7 + 2)
      {1, 0, 2, 0, 28.0f, 20.0f, -16.0f, 16.0f},    // trunc(10.7) + 2 + 16
      {0, 0, 0, -3, 10.0f, 17.0f, 16.0f, 16.0f},    // trunc(20.6 - 3)
      {0, 1, 0, 0, 10.0f, 36.0f, 16.0f, -16.0f},    // the z lift is applied after
  };
  actor_._x = 10.7f;
  actor_._y = 20.6f;
  actor_._dir = 1;
  for (const Case& c : cases) {
    gImageManager->Clear();
    Animation& shown = *actor_._animation[29];
    shown._flipx = {c.flipx};
    shown._flipy = {c.flipy};
    shown._xoffset = {c.xoff};
    shown._yoffset = {c.yoff};
    actor_.Draw();
    const auto sprite = OnlySprite();
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->imgtype, 1);
    EXPECT_EQ(sprite->x, c.x);
    EXPECT_EQ(sprite->y, c.y);
    EXPECT_EQ(sprite->w, c.w);
    EXPECT_EQ(sprite->h, c.h);
  }
}

// State 28 takes its frame from entry 28 whatever the facing, but its offsets from the facing's
// entry.
TEST_F(ActorDrawTest, HoldingUpShowsEntry28sFrameWithTheFacingsOffsets) {
  actor_._x = 10.0f;
  actor_._dir = 1;
  actor_._animation[29]->_xoffset = {5};
  actor_.Draw();
  EXPECT_EQ(OnlySprite()->frame, 28);
  EXPECT_EQ(OnlySprite()->x, 15.0f);

  gImageManager->Clear();
  actor_._animation.resize(40);
  // Entries 32 to 35 reuse the animations of 28 to 31, so state 32 facing 1 shows entry 33, which
  // is animation 29.
  for (int i = 32; i < 36; ++i) actor_._animation[static_cast<size_t>(i)] = actor_._animation[28 + i % 4];
  actor_._state = 32;  // any other state shows its own entry's frame
  actor_.Draw();
  EXPECT_EQ(OnlySprite()->frame, 29);
}

// The frame takes the actor's colour and is raised by the truncated height. The grass overlay is
// drawn after it, in white, and the global drawing colour is white again afterwards.
TEST_F(ActorDrawTest, TintHeightAndOverlayOfTheDrawnFrame) {
  actor_._x = 10.7f;
  actor_._y = 20.6f;
  actor_._z = 3.9f;
  actor_._color = Color(10, 20, 30);
  actor_._overlay = std::make_shared<OverlayGrass>();
  actor_._overlay->Initialize();
  actor_.Draw();
  const auto records = Layer(1);
  ASSERT_EQ(records.size(), 3u);  // shadow, frame, grass
  EXPECT_EQ(records[1]->y, 17.0f);  // 20 - trunc(3.9)
  EXPECT_EQ(records[1]->rcol, 10);
  EXPECT_EQ(records[1]->bcol, 30);
  EXPECT_EQ(records[2]->x, 10.0f);
  EXPECT_EQ(records[2]->y, 28.0f);
  EXPECT_EQ(records[2]->rcol, 255);  // the colour went back to white
  int r, g, b;
  platform::GetColor(r, g, b);
  EXPECT_EQ(r + g + b, 3 * 255);
}

// Entry 4 is null, so only the shadow, record type 0, is drawn.
TEST_F(ActorDrawTest, EmptyStateEntryDrawsTheShadowOnly) {
  actor_._state = 4;
  actor_._z = 1.0f;
  actor_.Draw();
  const auto sprite = OnlySprite();
  ASSERT_NE(sprite, nullptr);
  EXPECT_EQ(sprite->imgtype, 0);  // the shadow frame
}

// On the ground no shadow is drawn and _shadowframe stays 0. Above the ground, each call flips the
// shadow frame between 1 and 0.
TEST_F(ActorDrawTest, ShadowFlickersOnlyInTheAir) {
  actor_._boundary._h = 7;
  actor_._x = 4.0f;
  actor_._y = 8.0f;
  actor_.DrawShadow();
  EXPECT_TRUE(Layer(1).empty());
  EXPECT_EQ(actor_._shadowframe, 0);

  actor_._z = 0.5f;
  std::vector<int> frames;
  for (int i = 0; i < 3; ++i) {
    actor_.DrawShadow();
    frames.push_back(Layer(1).back()->frame);
  }
  EXPECT_EQ(frames, (std::vector<int>{1, 0, 1}));
  EXPECT_EQ(Layer(1)[0]->x, 5.0f);
  EXPECT_EQ(Layer(1)[0]->y, 15.0f);
}

// ActivateActors and DeactivateActors change only actors found in the current state's object list.
// actor_ is outside that list and keeps its value.
TEST_F(ActorTest, DeactivateAndActivateReachOnlyTheStatesActors) {
  auto inList = std::make_shared<Actor>();
  auto plain = std::make_shared<Obj>();
  auto npc = CreateNPC(3, 0, 0);
  gCurrentState->_objects->AddLast(inList);
  gCurrentState->_objects->AddLast(plain);
  gCurrentState->_objects->AddLast(npc);
  actor_._active = 1;  // not in the list
  ActivateActors();
  EXPECT_EQ(inList->_active, 1);
  EXPECT_EQ(npc->_active, 1);
  DeactivateActors();
  EXPECT_EQ(inList->_active, 0);
  EXPECT_EQ(npc->_active, 0);
  EXPECT_EQ(actor_._active, 1);
}

// The queue gets the object name as a type-2 record, then the table size, then the number of
// records queued before it, here 2. The export also writes Probe_anim.ani in the working
// directory.
TEST_F(ActorTest, ExportOfAnEmptyTableWritesNameCountAndRecordCount) {
  gDataManager = std::make_shared<DataManager>();
  actor_._objname = "Probe";
  actor_.ExportAnimations();
  const auto records = gDataManager->_queue->All<Data>();
  ASSERT_EQ(records.size(), 3u);
  EXPECT_EQ(records[0]->_type, 2);
  EXPECT_EQ(records[0]->_value, "Probe");
  EXPECT_EQ(records[1]->_value, "0");
  EXPECT_EQ(records[2]->_value, "2");
  EXPECT_TRUE(std::filesystem::exists("Probe_anim.ani"));
}

// The table size 4 includes the null entries, but only the filled ones are exported, numbered 0
// and 1. Each takes 11 records, so the second number sits at index 2 + 11 = 13 and the closing
// count is 2 + 22 = 24.
TEST_F(ActorTest, ExportNumbersTheFilledEntriesInOrder) {
  gDataManager = std::make_shared<DataManager>();
  actor_._objname = "Probe";
  actor_._animation = {nullptr, std::make_shared<Animation>(), nullptr, std::make_shared<Animation>()};
  actor_.ExportAnimations();
  const auto records = gDataManager->_queue->All<Data>();
  // name, 4, then per filled entry its ordinal and the animation's 10
  // records (its arrays are empty), then the count of those before it.
  ASSERT_EQ(records.size(), 2u + 2u * 11u + 1u);
  EXPECT_EQ(records[1]->_value, "4");
  EXPECT_EQ(records[2]->_value, "0");
  EXPECT_EQ(records[13]->_value, "1");
  EXPECT_EQ(records.back()->_value, "24");
}

// A handle is never 0, stays the same for one object, and differs between two live objects.
// ResetGameValues undoes StartUpValues for the tests that follow.
TEST(ObjHandle, IsNonZeroAndStable) {
  testsupport::StartUpValues();
  auto object = std::make_shared<Obj>();
  const int handle = object->ConvToPointer();
  EXPECT_NE(handle, 0);
  EXPECT_EQ(object->ConvToPointer(), handle);
  EXPECT_NE(std::make_shared<Obj>()->ConvToPointer(), handle);
  ResetGameValues();
}

}  // namespace
