/*
 * Queues, steps and reads an animation's frame state. Update moves _curframe on once every
 * _animationspeed + 1 calls, and GetFrame maps the current frame through _imageindex. The factory
 * functions set the fields; CreateLoopingAnimation also sizes the per-frame offset and flip arrays
 * through DimOffsets. QueueAnimationData sends the settings as type-1 records to the global data
 * manager, each array as its count followed by its elements.
 */
#include "core/Animation.h"

#include <algorithm>
#include <string>

#include "core/DataManager.h"
#include "core/Globals.h"

namespace {

// Each value is queued as decimal text in an integer record; the writer turns it back into a
// number when the file is written.
void QueueInt(int value) { gDataManager->QueueData(1, std::to_string(value)); }

// The count comes first so the number of elements that follow is known: {5, 7} queues 2, 5, 7.
void QueueArray(const std::vector<int>& values) {
  QueueInt(static_cast<int>(values.size()));
  for (int value : values) QueueInt(value);
}

}  // namespace

// The record order is set by the order of these calls, so reordering them changes the layout of
// the written file.
int Animation::QueueAnimationData() const {
  QueueInt(_frames);
  QueueInt(_startframe);
  QueueArray(_imageindex);
  QueueArray(_xoffset);
  QueueArray(_yoffset);
  QueueArray(_flipx);
  QueueArray(_flipy);
  QueueInt(_reverseanim);
  QueueInt(_animationspeed);
  QueueInt(_loop);
  return 0;
}

// Forward stepping with _frames 2, speed 1, loop 1, from frame 0 and cycle 0: the calls give cycle
// 1, frame 1, cycle 1, frame 2, cycle 1, frame 0, so each frame lasts two calls. With _loop other
// than 1 the frame stays at 2.
int Animation::Update() {
  // With _frames 0 (a single frame) or below, nothing changes, not even _curcycle.
  if (_frames <= 0) return 0;
  if (_reverseanim != 0) {
    // Reverse stepping (no animation of the game uses it): count down toward
    // _startframe and stay there, keeping the frame within 0 to _frames.
    if (_curframe > _frames || _curframe < 0) _curframe = _frames;
    if (_curcycle < _animationspeed) {
      ++_curcycle;
      return 0;
    }
    // A start frame outside 0 to _frames ends the count at the nearest end.
    const int end = std::clamp(_startframe, 0, _frames);
    if (_curframe > end) {
      --_curframe;
    } else if (_loop == 1 && _curframe == end) {
      _curframe = _frames;
    }
    _curcycle = 0;
    return 0;
  }
  // A frame past the last one restarts at 0 only when looping; otherwise it is left as it is.
  if (_curframe > _frames && _loop == 1) _curframe = 0;
  if (_curcycle < _animationspeed) {
    ++_curcycle;
    return 0;
  }
  if (_curframe < _frames) {
    ++_curframe;
  } else if (_loop == 1) {
    _curframe = 0;
  }
  _curcycle = 0;
  return 0;
}

// Any index outside _imageindex, including one past a list shorter than _frames + 1, gives image 0
// instead of reading outside the vector.
int Animation::GetFrame() const {
  if (_curframe < 0 || _curframe >= static_cast<int>(_imageindex.size())) return 0;
  return _imageindex[_curframe];
}

int Animation::DimOffsets() {
  // A negative _frames gives empty arrays; _frames 3 gives four entries each.
  const size_t count = _frames >= 0 ? static_cast<size_t>(_frames) + 1 : 0;
  _xoffset.assign(count, 0);
  _yoffset.assign(count, 0);
  _flipx.assign(count, 0);
  _flipy.assign(count, 0);
  return 0;
}

// Indexes outside either offset array are ignored, so AddOffset on arrays still empty does
// nothing; the flip arrays are never touched here.
int Animation::AddOffset(int index, int x, int y) {
  if (index < 0 || index >= static_cast<int>(_xoffset.size()) ||
      index >= static_cast<int>(_yoffset.size())) {
    return 0;
  }
  _xoffset[index] = x;
  _yoffset[index] = y;
  return 0;
}

AnimationPtr CreateAnimation(int frames, int startframe, const std::vector<int>& imageindex,
                             int reverse, int speed) {
  auto animation = std::make_shared<Animation>();
  animation->_frames = frames;
  animation->_startframe = startframe;
  animation->_imageindex = imageindex;
  animation->_reverseanim = reverse;
  animation->_animationspeed = speed;
  return animation;
}

AnimationPtr CreateLoopingAnimation(const std::vector<int>& images, int delay) {
  // Three images give _frames 2, with frames 0 to 2 showing them in turn. An empty list gives
  // _frames -1, which Update leaves frozen and DimOffsets sizes to zero.
  auto animation = CreateAnimation(static_cast<int>(images.size()) - 1, 0, images, 0, delay);
  animation->DimOffsets();
  return animation;
}
