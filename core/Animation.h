// A frame sequence: which image frame each animation frame shows, per-frame
// offsets and mirror flags, and a frame delay (each frame lasts
// _animationspeed + 1 updates).
#pragma once

#include <memory>
#include <vector>

#include "core/Object.h"

class Animation : public Object {
 public:
  // Queues the settings on the program-wide record writer as type-1 records.
  int QueueAnimationData() const;
  // Advances the animation by one update.
  int Update();
  // The image frame of the current animation frame.
  int GetFrame() const;
  // Replaces the four per-frame arrays by _frames + 1 zeros each.
  int DimOffsets();
  int AddOffset(int index, int x, int y);

  int _frames = 0;  // index of the last frame
  int _startframe = 0;
  int _curframe = 0;
  std::vector<int> _imageindex;
  std::vector<int> _xoffset;
  std::vector<int> _yoffset;
  std::vector<int> _flipx;
  std::vector<int> _flipy;
  int _reverseanim = 0;
  int _curcycle = 0;
  int _animationspeed = 0;
  int _loop = 1;
};

using AnimationPtr = std::shared_ptr<Animation>;

AnimationPtr CreateAnimation(int frames, int startframe, const std::vector<int>& imageindex,
                             int reverse, int speed);
// A looping animation that shows `images` in turn from the first, each for
// `delay` + 1 updates, with every offset and flip 0: CreateAnimation (last
// frame images.size() - 1, start frame 0, forward), then DimOffsets.
AnimationPtr CreateLoopingAnimation(const std::vector<int>& images, int delay);
