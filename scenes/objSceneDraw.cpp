/*
 * A null image, or a frame outside the sheet's range, draws nothing.
 */
#include "scenes/objSceneDraw.h"

#include "platform/Graphics.h"

void DrawSheetDirect(const platform::ImagePtr& image, float x, float y, int frame) {
  if (!image || frame < 0 || frame >= image->FrameCount()) return;
  platform::DrawImage(*image, x, y, frame);
}
