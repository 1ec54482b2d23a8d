#include "core/LayerImage.h"

#include <cstddef>
#include <vector>

#include "core/Globals.h"
#include "core/ImageManager.h"
#include "platform/Graphics.h"

namespace {

// Records are kept and reused: a pass queues a few hundred, and the layers
// let go of them all when they are drawn. A kept record that nothing but the
// pool holds any more starts again as a new one; the pool looks at a few of
// them in turn and makes a new record when those are all still queued.
class RecordPool {
 public:
  std::shared_ptr<LayerImage> Take() {
    for (size_t looked = 0; looked < kLook && looked < kept_.size(); ++looked) {
      std::shared_ptr<LayerImage>& record = kept_[next_];
      next_ = (next_ + 1) % kept_.size();
      if (record.use_count() == 1) {
        *record = LayerImage{};
        return record;
      }
    }
    kept_.push_back(std::make_shared<LayerImage>());
    return kept_.back();
  }

 private:
  static constexpr size_t kLook = 4;
  std::vector<std::shared_ptr<LayerImage>> kept_;
  size_t next_ = 0;
};

// A record holding the drawing state in force now.
std::shared_ptr<LayerImage> NewRecord(int imgtype) {
  static RecordPool pool;
  auto record = pool.Take();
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
  auto record = NewRecord(kImageLine);
  record->x = x1;
  record->y = y1;
  record->w = x2;
  record->h = y2;
  Add(record, layer);
  return 0;
}

int QueueLayerRect(float x, float y, float w, float h, int layer) {
  auto record = NewRecord(kImageRect);
  record->x = x;
  record->y = y;
  record->w = w;
  record->h = h;
  Add(record, layer);
  return 0;
}

int QueueLayerImage(const platform::ImagePtr& image, float x, float y, int frame, int layer) {
  auto record = NewRecord(kImageFrame);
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
  auto record = NewRecord(kImageStretched);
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
