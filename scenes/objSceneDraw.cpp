#include "scenes/objSceneDraw.h"

#include "core/Globals.h"
#include "core/ResourceManager.h"
#include "platform/Graphics.h"

platform::ImagePtr SceneSheet(int index) {
  if (!gResources || index < 0 || index >= kSpriteCount) return nullptr;
  return gResources->_sprites[index];
}

void DrawSheetDirect(const platform::ImagePtr& image, float x, float y, int frame) {
  if (!image || frame < 0 || frame >= image->FrameCount()) return;
  platform::DrawImage(*image, x, y, frame);
}
