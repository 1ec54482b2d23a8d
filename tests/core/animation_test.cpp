// Animation stepping.
#include <gtest/gtest.h>

#include <vector>

#include "core/Animation.h"

namespace {

// Calls Update before each read, so the first value is the frame after one update, not the
// starting frame.
std::vector<int> Frames(Animation& animation, int updates) {
  std::vector<int> frames;
  for (int i = 0; i < updates; ++i) {
    animation.Update();
    frames.push_back(animation._curframe);
  }
  return frames;
}

// Each row pins the sequence Update produces. _frames is the last frame index and each frame lasts
// speed + 1 updates: with _frames 3 and speed 2, frames 0 to 3 last three updates each, and
// without looping the frame stays at 3. Only a _loop of 1 wraps back.
TEST(Animation, SequencesTable) {
  struct Case {
    const char* name;
    int frames, speed, loop, start;
    std::vector<int> expected;
  } cases[] = {
      {"one frame never advances", 0, 0, 1, 0, {0, 0, 0}},
      {"two frames, delay 0, looping", 1, 0, 1, 0, {1, 0, 1, 0}},
      {"four frames, delay 2, once", 3, 2, 0, 0, {0, 0, 1, 1, 1, 2, 2, 2, 3, 3, 3, 3, 3}},
      {"delay 1 looping", 2, 1, 1, 0, {0, 1, 1, 2, 2, 0, 0, 1}},
      {"loop value 2 does not loop", 1, 0, 2, 0, {1, 1, 1}},
      {"beyond the last frame, looping, delay ends", 2, 0, 1, 7, {1, 2, 0}},
      {"beyond the last frame, looping, delay runs", 2, 1, 1, 7, {0, 1, 1}},
  };
  for (auto& c : cases) {
    Animation animation;
    animation._frames = c.frames;
    animation._animationspeed = c.speed;
    animation._loop = c.loop;
    animation._curframe = c.start;
    EXPECT_EQ(Frames(animation, static_cast<int>(c.expected.size())), c.expected) << c.name;
  }
}

TEST(Animation, OneFrameKeepsItsCycleCount) {
  Animation animation;
  animation._imageindex = {9};
  animation._animationspeed = 3;
  Frames(animation, 5);
  EXPECT_EQ(animation._curcycle, 0);
  EXPECT_EQ(animation.GetFrame(), 9);
}

// With speed 2 the cycle counter runs 1, 2, 0 and keeps cycling even once the frame rests on the
// last one.
TEST(Animation, NonLoopingKeepsCountingOnItsLastFrame) {
  Animation animation;
  animation._frames = 1;
  animation._animationspeed = 2;
  animation._loop = 0;
  std::vector<int> cycles;
  for (int i = 0; i < 7; ++i) {
    animation.Update();
    cycles.push_back(animation._curcycle);
  }
  EXPECT_EQ(cycles, (std::vector<int>{1, 2, 0, 1, 2, 0, 1}));
  EXPECT_EQ(animation._curframe, 1);
}

// GetFrame maps the current frame through _imageindex; with _frames 2 the three images repeat from
// 7.
TEST(Animation, GetFrameReadsTheImageIndex) {
  Animation animation;
  animation._frames = 2;
  animation._imageindex = {7, 3, 5};
  std::vector<int> shown;
  for (int i = 0; i < 4; ++i) {
    shown.push_back(animation.GetFrame());
    animation.Update();
  }
  EXPECT_EQ(shown, (std::vector<int>{7, 3, 5, 7}));
}

// DimOffsets sizes the four per-frame vectors to _frames + 1 zeros, wiping values set earlier;
// AddOffset(frame, x, y) writes one entry.
TEST(Animation, DimOffsetsClearsEarlierOffsets) {
  Animation animation;
  animation._frames = 2;
  animation.DimOffsets();
  animation.AddOffset(2, 4, -5);
  EXPECT_EQ(animation._xoffset, (std::vector<int>{0, 0, 4}));
  EXPECT_EQ(animation._yoffset, (std::vector<int>{0, 0, -5}));
  animation._flipy[1] = 1;
  animation.DimOffsets();
  for (const auto* values :
       {&animation._xoffset, &animation._yoffset, &animation._flipx, &animation._flipy}) {
    EXPECT_EQ(*values, (std::vector<int>{0, 0, 0}));
  }
  animation.AddOffset(3, 1, 1);  // outside: ignored
  EXPECT_EQ(animation._xoffset.size(), 3u);
}

// Counting down from 3, the frame stops at _startframe 1 when not looping.
TEST(Animation, ReverseStaysInRangeAndEndsOnItsStartFrame) {
  Animation animation;
  animation._frames = 3;
  animation._startframe = 1;
  animation._reverseanim = 1;
  animation._loop = 0;
  animation._curframe = 3;
  EXPECT_EQ(Frames(animation, 4), (std::vector<int>{2, 1, 1, 1}));
}

// Start frames below 0 and above _frames are included; the frame must stay within 0 to 2 either
// way.
TEST(Animation, ReverseKeepsTheFrameInRangeWhateverTheStartFrame) {
  for (int start : {-2, 0, 5}) {
    for (int loop : {0, 1}) {
      Animation animation;
      animation._frames = 2;
      animation._startframe = start;
      animation._reverseanim = 1;
      animation._loop = loop;
      animation._curframe = 2;
      for (int i = 0; i < 8; ++i) {
        animation.Update();
        EXPECT_GE(animation._curframe, 0) << "start " << start << " loop " << loop << " update " << i;
        EXPECT_LE(animation._curframe, 2) << "start " << start << " loop " << loop << " update " << i;
      }
    }
  }
}

TEST(Animation, CreateAnimationSetsItsArguments) {
  // The arguments land in _frames, _startframe, _imageindex and, last, _animationspeed; _loop
  // reads 1.
  const auto animation = CreateAnimation(2, 1, {4, 5, 6}, 0, 8);
  EXPECT_EQ(animation->_frames, 2);
  EXPECT_EQ(animation->_startframe, 1);
  EXPECT_EQ(animation->_imageindex, (std::vector<int>{4, 5, 6}));
  EXPECT_EQ(animation->_animationspeed, 8);
  EXPECT_EQ(animation->_loop, 1);
  EXPECT_EQ(animation->_curframe, 0);
}

TEST(Animation, CreateLoopingAnimationShowsItsImagesInTurnWithZeroOffsets) {
  // _frames becomes the last index of the three images, and speed 1 shows each image for two
  // updates.
  const auto animation = CreateLoopingAnimation({7, 3, 5}, 1);
  EXPECT_EQ(animation->_frames, 2);
  EXPECT_EQ(animation->_startframe, 0);
  EXPECT_EQ(animation->_reverseanim, 0);
  EXPECT_EQ(animation->_loop, 1);
  for (const std::vector<int>* values :
       {&animation->_xoffset, &animation->_yoffset, &animation->_flipx, &animation->_flipy}) {
    EXPECT_EQ(*values, std::vector<int>(3, 0));
  }
  std::vector<int> shown;
  for (int i = 0; i < 7; ++i) {
    shown.push_back(animation->GetFrame());
    animation->Update();
  }
  EXPECT_EQ(shown, (std::vector<int>{7, 7, 3, 3, 5, 5, 7}));
}

}  // namespace
