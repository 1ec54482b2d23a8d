/*
 * Slides the title tree down 0.35 pixels per draw, and its clouds 0.525, until the tree reaches y
 * 0. While clouds are on, it creates birds from a table keyed by draw count. It queues the tree
 * and clouds on the top layer, then draws every bird in the list.
 */
#include "scenes/objTreeBackdrop.h"

#include "core/LayerImage.h"
#include "core/ResourceManager.h"
#include "scenes/objIntroBird.h"

namespace {

constexpr float kTreeStep = 0.35f;
constexpr float kCloudStep = 0.525f;

struct BirdStart {
  int frame;
  float x;
  float y;
  int dir;
};

// The birds of the title, by the tree's draw count, in creation order.
constexpr BirdStart kBirds[] = {
    {240, 40, 64, 3},  {250, 108, 72, 1}, {255, 110, 68, 1}, {258, 48, 72, 3},
    {260, 114, 80, 1}, {262, 64, 80, 3},  {263, 48, 72, 3},  {263, 114, 80, 1},
    {280, 48, 72, 3},  {284, 114, 80, 1}, {288, 64, 64, 3},  {290, 64, 128, 3},
    {290, 130, 80, 1}, {300, 48, 72, 3},  {300, 114, 80, 1},
};

}  // namespace

objTreeBackdrop::objTreeBackdrop()
    : _image(SpriteSheet(kSprIntroTree)),
      _cloudsprite(SpriteSheet(kSprIntroTitleClouds)),
      _birdlist(std::make_shared<ObjectList>()) {}

int objTreeBackdrop::CreateBird(float x, float y, int dir) {
  auto bird = std::make_shared<objIntroBird>();
  bird->_x = x;
  bird->_y = y;
  bird->_dir = dir;
  // The tree's y at creation is copied, so later tree movement does not reach birds already made.
  bird->_ymod = _y;
  _birdlist->AddLast(bird);
  return 0;
}

int objTreeBackdrop::Draw() {
  // From -232 the tree needs about 663 draws to arrive. After that, _y stays pinned at 0, _done is
  // set on every draw and the clouds stop moving.
  if (_y < 0.0f) {
    _y += kTreeStep;
    _cloudy += kCloudStep;
  } else {
    _done = 1;
    _y = 0.0f;
  }
  if (_drawcloud == 1) {
    // Entries sharing a draw, such as 263, 290 or 300, create two birds at once. _frame rises even
    // while _drawcloud is 0, so entries whose draw passes then are never created.
    for (const BirdStart& bird : kBirds) {
      if (bird.frame == _frame) CreateBird(bird.x, bird.y, bird.dir);
    }
  }
  QueueLayerImage(_image, 0.0f, static_cast<float>(Trunc(_y)), 0, kLayerTop);
  if (_drawcloud == 1) {
    QueueLayerImage(_cloudsprite, 0.0f, static_cast<float>(Trunc(_cloudy)), 0, kLayerTop);
  }
  _birdlist->ForEach<objIntroBird>([](const std::shared_ptr<objIntroBird>& bird) { bird->Draw(); });
  ++_frame;
  return 0;
}
