/*
 * Keeps three lists of queued drawing records and replays them onto the screen. Each record's
 * origin, colour, blend and alpha are set, it is drawn by kind, then the defaults come back.
 * Initialize must run before records are added; Add and the draw calls skip a missing list.
 */
#include "core/ImageManager.h"

#include "core/Trunc.h"
#include "platform/Graphics.h"

int ImageManager::Initialize() {
  for (auto& list : _layerlist) list = std::make_shared<ObjectList>();
  return 0;
}

void ImageManager::Add(const std::shared_ptr<LayerImage>& record, int layer) {
  // Behind-objects records go to the front of layer 1 so they replay before the objects queued
  // there.
  if (layer == kLayerBehindObjects) {
    if (_layerlist[kLayerObjects]) _layerlist[kLayerObjects]->AddFirst(record);
    return;
  }
  // A layer outside 0 to 2, or one not yet made, drops the record without a trace.
  if (layer < 0 || layer >= kLayerCount || !_layerlist[layer]) return;
  _layerlist[layer]->AddLast(record);
}

void ImageManager::Replay(ObjectList& list) {
  list.ForEach<LayerImage>([](const std::shared_ptr<LayerImage>& record) {
    platform::SetOrigin(record->xoffset, record->yoffset);
    platform::SetColor(record->rcol, record->gcol, record->bcol);
    platform::SetBlend(record->blend);
    platform::SetAlpha(record->alpha);
    // Drawn at whole pixels.
    const float x = static_cast<float>(Trunc(record->x));
    const float y = static_cast<float>(Trunc(record->y));
    const float w = static_cast<float>(Trunc(record->w));
    const float h = static_cast<float>(Trunc(record->h));
    switch (record->imgtype) {
      // A frame index the image does not hold draws nothing (the drawing
      // call's own rule).
      case kImageFrame:
        if (record->image) platform::DrawImage(*record->image, x, y, record->frame);
        break;
      case kImageStretched:
        if (record->image) platform::DrawImageRect(*record->image, x, y, w, h, record->frame);
        break;
      case kImageRect:
        platform::DrawRect(x, y, w, h);
        break;
      case kImageLine:
        // For a line, w and h hold the end point, not a size.
        platform::DrawLine(x, y, w, h);
        break;
      default:
        break;
    }
    // Restoring the defaults after each record keeps one record's colour, blend or alpha from
    // leaking into the next one or into direct drawing done later.
    platform::SetBlend(platform::kBlendMask);
    platform::SetColor(255, 255, 255);
    platform::SetOrigin(0.0f, 0.0f);
    platform::SetAlpha(1.0f);
  });
}

int ImageManager::DrawLayerImages(int clear) {
  const int present = CountObjects(_layerlist);
  for (int i = 0; i < present; ++i) {
    if (!_layerlist[i]) continue;
    Replay(*_layerlist[i]);
    // Emptying after the replay draws each frame's records once; with clear 0 they are drawn again
    // on the next pass.
    if (clear == 1) _layerlist[i]->Clear();
  }
  return 0;
}

int ImageManager::DrawLayer(int layer, int clear) {
  if (layer < 0 || layer >= kLayerCount || !_layerlist[layer]) return 0;
  Replay(*_layerlist[layer]);
  if (clear == 1) _layerlist[layer]->Clear();
  return 0;
}

int ImageManager::Clear() {
  for (auto& list : _layerlist) {
    if (list) list->Clear();
  }
  return 0;
}
