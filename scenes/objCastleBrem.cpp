#include "scenes/objCastleBrem.h"

#include "core/ResourceManager.h"
#include "scenes/objSceneDraw.h"

namespace {
constexpr int kLoopEnd = 5;          // the cycle's extra position, replaced before it shows
constexpr float kRestShift = -3.0f;  // past this shift the cycle ends on image 0
constexpr float kDrawY = 80.0f;
}  // namespace

objCastleBrem::objCastleBrem()
    : _image(SpriteSheet(kSprIntroCastleBrem)),
      _animation(CreateLoopingAnimation({0, 1, 2, 3, 4, 1}, 10)) {}

int objCastleBrem::Initialize() {
  if (_initialized == 1) return 0;
  _initialized = 1;
  return 0;
}

int objCastleBrem::Draw() {
  Initialize();
  if (_animation->_curframe == kLoopEnd) {
    if (_xview > kRestShift) {
      _animation->_curframe = 1;
    } else {
      _animation->_curframe = 0;
      _animation->_frames = 0;
    }
  }
  DrawSheetDirect(_image, _x + static_cast<float>(Trunc(_xview)), kDrawY, _animation->GetFrame());
  _animation->Update();
  return 0;
}
