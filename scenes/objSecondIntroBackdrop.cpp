/*
 * Queues the relic room picture, then its torches. The torch object gets this object's y as its
 * view offset, so both scroll together. Initialize runs only on the first Draw.
 */
#include "scenes/objSecondIntroBackdrop.h"

#include "core/LayerImage.h"
#include "core/ResourceManager.h"

objSecondIntroBackdrop::objSecondIntroBackdrop()
    : _image(SpriteSheet(kSprIntroOrvantisRoom)), _torch(std::make_shared<objIntroTorch>()) {}

int objSecondIntroBackdrop::Initialize() {
  _x = 0.0f;
  _y = -112.0f;
  _initialized = 1;
  return 0;
}

int objSecondIntroBackdrop::Draw() {
  if (_initialized == 0) Initialize();
  _torch->_yview = _y;
  QueueLayerImage(_image, static_cast<float>(Trunc(_x)), static_cast<float>(Trunc(_y)), 0,
                  kLayerTiles);
  _torch->Draw();
  return 0;
}
