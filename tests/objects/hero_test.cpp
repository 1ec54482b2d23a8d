// The hero's set-up, animation table, per-frame step and standing state.
#include <vector>

#include <gtest/gtest.h>

#include "objects/HeroTestSupport.h"

namespace {

class HeroTest : public herotest::HeroTest {};

// The box is relative to the position: x + 3 for 9 pixels and y + 7 for 7 pixels. Drawing standing
// down gives one layer-1 record, frame 0 at x 64 with width 16.
TEST_F(HeroTest, StartsAt64_64FacingDownWithItsBox) {
  EXPECT_EQ(hero_->_x, 64.0f);
  EXPECT_EQ(hero_->_y, 64.0f);
  EXPECT_EQ(hero_->_state, kHeroStand);
  EXPECT_EQ(hero_->_dir, kDown);
  EXPECT_EQ(hero_->_objname, "Brem");
  EXPECT_EQ(hero_->_active, 1);
  EXPECT_EQ(hero_->_initialized, 1);
  EXPECT_EQ(hero_->_boundary._x, 3.0f);
  EXPECT_EQ(hero_->_boundary._y, 7.0f);
  EXPECT_EQ(hero_->_boundary._w, 9);
  EXPECT_EQ(hero_->_boundary._h, 7);
  hero_->Draw();
  const auto records = Layer(1);
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0]->frame, 0);
  EXPECT_EQ(records[0]->x, 64.0f);
  EXPECT_EQ(records[0]->w, 16.0f);
}

TEST_F(HeroTest, AnimationTableRows) {
  struct Row {
    int entry, frames;
    std::vector<int> images, flipx;
    int delay, loop;
  };
  // frames is the last frame index, delay is the animation speed and loop is the loop flag. Entry
  // 38 is the only row here that does not loop.
  const Row rows[] = {
      {0, 0, {1}, {0}, 0, 1},
      {1, 0, {2}, {1}, 0, 1},
      {2, 0, {0}, {0}, 0, 1},
      {3, 0, {2}, {0}, 0, 1},
      {4, 1, {1, 1}, {1, 0}, 8, 1},
      {5, 1, {2, 3}, {1, 1}, 8, 1},
      {6, 1, {0, 0}, {1, 0}, 8, 1},
      {7, 1, {2, 3}, {0, 0}, 8, 1},
      {12, 15, {32, 32, 32, 33, 33, 33, 33, 33, 33, 33, 33, 33, 33, 33, 33, 33}, {}, 0, 1},
      {13, 15, {36, 36, 36, 45, 45, 45, 45, 45, 45, 45, 45, 45, 45, 45, 45, 45}, {}, 0, 1},
      {14, 15, {34, 34, 34, 35, 35, 35, 35, 35, 35, 35, 35, 35, 35, 35, 35, 35}, {}, 0, 1},
      {22, 3, {16, 17, 18, 0}, {0, 0, 0, 0}, 2, 1},
      {29, 0, {6}, {0}, 0, 1},
      {32, 1, {46, 47}, {0, 0}, 8, 1},
      {33, 1, {51, 52}, {1, 1}, 8, 1},
      {34, 1, {48, 49}, {0, 0}, 8, 1},
      {35, 1, {51, 52}, {0, 0}, 8, 1},
      {38, 7, {29, 29, 29, 29, 30, 30, 31, 63}, {0, 0, 0, 0, 0, 0, 0, 0}, 6, 0},
      {41, 7, {24, 25, 26, 27, 28, 27, 26, 25}, {0, 0, 0, 0, 0, 1, 1, 1}, 4, 1},
  };
  ASSERT_EQ(hero_->_animation.size(), 50u);
  for (const Row& row : rows) {
    SCOPED_TRACE(row.entry);
    const AnimationPtr& a = hero_->_animation[static_cast<size_t>(row.entry)];
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->_frames, row.frames);
    EXPECT_EQ(a->_imageindex, row.images);
    // An empty flipx in a row leaves that row's flips unchecked.
    if (!row.flipx.empty()) {
      EXPECT_EQ(a->_flipx, row.flipx);
    }
    EXPECT_EQ(a->_animationspeed, row.delay);
    EXPECT_EQ(a->_loop, row.loop);
    // One x offset per frame, so frames + 1 of them.
    EXPECT_EQ(a->_xoffset.size(), static_cast<size_t>(row.frames + 1));
  }
  // The swing's offsets carry the figure forward on frames 7 to 15.
  const std::vector<int> back = {0, 0, 0, 0, 0, 0, 0, -1, -2, -3, -3, -3, -3, -3, -2, -1};
  const std::vector<int> ahead = {0, 0, 0, 0, 0, 0, 0, 1, 2, 3, 3, 3, 3, 3, 2, 1};
  EXPECT_EQ(hero_->_animation[12]->_yoffset, back);
  EXPECT_EQ(hero_->_animation[13]->_xoffset, ahead);
  EXPECT_EQ(hero_->_animation[14]->_yoffset, ahead);
  EXPECT_EQ(hero_->_animation[15]->_xoffset, back);
  EXPECT_EQ(hero_->_animation[13]->_flipx, std::vector<int>(16, 1));
  // Shared rows are one animation; the gaps stay empty.
  for (int first : {20, 28, 36, 40}) {
    for (int i = 1; i < 4; ++i) EXPECT_EQ(hero_->_animation[first + i], hero_->_animation[first]);
  }
  for (int empty : {8, 9, 10, 11, 16, 17, 18, 19, 24, 25, 26, 27, 44, 45, 46, 47, 48, 49}) {
    EXPECT_EQ(hero_->_animation[static_cast<size_t>(empty)], nullptr) << empty;
  }
}

// The table checks that Up beats Left, Left beats Right and Right beats Down. The chosen key also
// starts walking on the same frame.
TEST_F(HeroTest, StandingKeyPriorityIsUpOverLeftOverRightOverDown) {
  struct Case {
    std::vector<int> held;
    int dir;
  };
  const Case cases[] = {
      {{kDown}, kDown},          {{kDown, kRight}, kRight}, {{kRight, kLeft}, kLeft},
      {{kDown, kLeft}, kLeft},   {{kLeft, kUp}, kUp},       {{kUp, kRight, kDown}, kUp},
  };
  for (const Case& c : cases) {
    hero_->_state = kHeroStand;
    hero_->_prevstate = kHeroStand;
    hero_->_dir = kDown;
    // All four keys are released first, so each case holds only its own keys.
    for (int dir = 0; dir < 4; ++dir) Release(KeyOf(dir));
    for (int dir : c.held) Press(KeyOf(dir));
    Frames(1);
    EXPECT_EQ(hero_->_dir, c.dir);
    EXPECT_EQ(hero_->_state, kHeroWalk);
  }
}

// Traced: x 64.5 is unchanged on the turning frame, truncated to 64 on the next, and stepped to 65
// on the one after.
TEST_F(HeroTest, WalkingStartsOnTheKeysFrameTruncatesNextAndStepsAfter) {
  Rooms({});
  hero_->_x = 64.5f;
  Frames(1);  // standing, no key
  Hold({kRight});
  Frames(1);  // frame n: turns and starts walking
  EXPECT_EQ(hero_->_state, kHeroWalk);
  EXPECT_EQ(hero_->_x, 64.5f);
  Frames(1);  // frame n + 1: only truncates
  EXPECT_EQ(hero_->_x, 64.0f);
  Frames(1);  // frame n + 2: the first step
  EXPECT_EQ(hero_->_x, 65.0f);
}

// The entering frame only truncates x (70.7 to 70). The held Up is read one frame later.
TEST_F(HeroTest, FirstStandingFrameIgnoresTheKeys) {
  hero_->_state = kHeroWalk;
  hero_->_prevstate = kHeroWalk;
  hero_->_x = 70.7f;
  hero_->_state = kHeroStand;  // just entered standing
  Hold({kUp});
  Frames(1);
  EXPECT_EQ(hero_->_state, kHeroStand);
  EXPECT_EQ(hero_->_x, 70.0f);
  Frames(1);
  EXPECT_EQ(hero_->_state, kHeroWalk);
  EXPECT_EQ(hero_->_dir, kUp);
}

// Either _strafe or _forceddir locks the facing; with both clear the change applies.
TEST_F(HeroTest, LockedFacingIgnoresChangeDirection) {
  for (int lock = 0; lock < 2; ++lock) {
    hero_->_dir = kDown;
    hero_->_strafe = lock == 0;
    hero_->_forceddir = lock == 1;
    hero_->ChangeDirection(kLeft);
    EXPECT_EQ(hero_->_dir, kDown);
  }
  hero_->_strafe = 0;
  hero_->_forceddir = 0;
  hero_->ChangeDirection(kLeft);
  EXPECT_EQ(hero_->_dir, kLeft);
}

// An inactive hero records no key and its spin entry (20) keeps frame and cycle at zero.
TEST_F(HeroTest, FrozenHeroNeitherReadsKeysNorAnimates) {
  hero_->_state = kHeroSpin;
  hero_->_prevstate = kHeroSpin;
  hero_->_active = 0;
  Hold({kRight});
  Frames(10);
  EXPECT_EQ(hero_->_rightpressed, 0);
  EXPECT_EQ(hero_->_animation[20]->_curframe, 0);
  EXPECT_EQ(hero_->_animation[20]->_curcycle, 0);
}

// With delay d a frame advances every d + 1 updates. Fall (delay 6) reaches frame 6, image 31,
// after 48 updates, then 63 after 49, and stays there because it does not loop. Spin (delay 2)
// wraps to image 16 after 12 updates. Float (delay 4) wraps to 24 after 40.
TEST_F(HeroTest, SceneStatesOnlyAnimate) {
  struct Case {
    int state, updates;
    int image;
  };
  const Case cases[] = {
      {kHeroFall, 48, 31}, {kHeroFall, 49, 63}, {kHeroFall, 200, 63},
      {kHeroSpin, 3, 17},  {kHeroSpin, 9, 0},   {kHeroSpin, 12, 16},
      {kHeroFloat, 5, 25}, {kHeroFloat, 39, 25}, {kHeroFloat, 40, 24},
  };
  // Right is held throughout, so an unchanged x also shows that keys are ignored in these states.
  Hold({kRight});
  for (const Case& c : cases) {
    // A fresh hero per case restarts the animation counters.
    hero_ = CreateHeroAtStart();
    hero_->_state = c.state;
    hero_->_prevstate = c.state;
    hero_->_x = 10.5f;
    Frames(c.updates);
    EXPECT_EQ(hero_->_animation[c.state + hero_->_dir]->GetFrame(), c.image)
        << c.state << " after " << c.updates;
    EXPECT_EQ(hero_->_state, c.state);
    EXPECT_EQ(hero_->_x, 10.5f);  // no handler ran
  }
}

// Walking (delay 8) shows 7 updates at frame 0, then 9 at frame 1. The turning frame already used
// one delay count, and the first walking frame rewinds only the frame.
TEST_F(HeroTest, WalkingAnimationChangesFrameEveryNineUpdates) {
  Rooms({});
  Hold({kLeft});
  Frames(1);  // turns left, state 4; its animation advances once
  std::vector<int> frames;
  for (int i = 0; i < 20; ++i) {
    Frames(1);
    frames.push_back(hero_->_animation[7]->_curframe);
  }
  // The first walking frame rewinds the frame (not the delay count).
  const std::vector<int> expected = {0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0};
  EXPECT_EQ(frames, expected);
}

// RefFrame reports the current state and the current frame of entry state + facing.
TEST_F(HeroTest, RefFrameReportsStateAndFrameOfTheShownEntry) {
  hero_->_state = kHeroWalk;
  hero_->_dir = kLeft;
  hero_->_animation[7]->_curframe = 1;
  int state = -1;
  int frame = -1;
  hero_->RefFrame(state, frame);
  EXPECT_EQ(state, 4);
  EXPECT_EQ(frame, 1);
}

// Facing right reuses the left side frame mirrored by a negative width. x is moved 16 pixels right
// so the figure stays in place.
TEST_F(HeroTest, FacingRightShowsTheSideFrameMirrored) {
  for (int dir : {kRight, kLeft}) {
    gImageManager->Clear();
    hero_->_dir = dir;
    hero_->Draw();
    const auto records = Layer(1);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0]->frame, 2);
    EXPECT_EQ(records[0]->w, dir == kRight ? -16.0f : 16.0f);
    EXPECT_EQ(records[0]->x, dir == kRight ? 80.0f : 64.0f);
  }
}

}  // namespace
