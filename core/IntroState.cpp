#include "core/IntroState.h"

#include "core/Globals.h"
#include "core/ImageManager.h"

int IntroState::Update() {
  if (_canupdate != 0) UpdateFrames();
  return 0;
}

int IntroState::Draw() {
  if (_candraw != 0 && gImageManager) gImageManager->DrawLayerImages(1);
  return 0;
}
