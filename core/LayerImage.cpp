#include "core/LayerImage.h"

#include "core/Globals.h"
#include "core/ImageManager.h"
#include "platform/Graphics.h"

namespace {

// A record holding the drawing state in force now.
std::shared_ptr<LayerImage> NewRecord(int imgtype) {
  auto record = std::make_shared<LayerImage>();
  record->imgtype = imgtype;
  platform::GetOrigin(record->xoffset, record->yoffset);
  platform::GetColor(record->rcol, record->gcol, record->bcol);
  record->alpha = platform::GetAlpha();
  record->blend = platform::GetBlend();
  return record;
}

void Add(const std::shared_ptr<LayerImage>& record, int layer) {
  gImageManager->Add(record, layer);
}

}  // namespace

int QueueLayerLine(float x1, float y1, float x2, float y2, int layer) {
  auto record = NewRecord(3);
  record->x = x1;
  record->y = y1;
  record->w = x2;
  record->h = y2;
  Add(record, layer);
  return 0;
}

int QueueLayerRect(float x, float y, float w, float h, int layer) {
  auto record = NewRecord(2);
  record->x = x;
  record->y = y;
  record->w = w;
  record->h = h;
  Add(record, layer);
  return 0;
}

int QueueLayerImage(const platform::ImagePtr& image, float x, float y, int frame, int layer) {
  auto record = NewRecord(0);
  record->image = image;
  record->x = x;
  record->y = y;
  record->frame = frame;
  record->layer = layer;
  Add(record, layer);
  return 0;
}

int QueueLayerImageRect(const platform::ImagePtr& image, float x, float y, float w, float h,
                        int frame, int layer) {
  auto record = NewRecord(1);
  record->image = image;
  record->x = x;
  record->y = y;
  record->w = w;
  record->h = h;
  record->frame = frame;
  record->layer = layer;
  Add(record, layer);
  return 0;
}
