// The layer manager: the three drawing layers and their replay.
#pragma once

#include <array>

#include "core/LayerImage.h"
#include "core/Object.h"

class ImageManager : public Object {
 public:
  // Puts a new empty list into each of the three layer entries.
  int Initialize();
  // Replays layers 0, 1 and 2 in order; with clear 1 each is emptied after its replay.
  int DrawLayerImages(int clear);
  // Replays one layer; with clear 1 empties it afterwards.
  int DrawLayer(int layer, int clear);
  // Empties every layer list that is present.
  int Clear();

  // Adds a record: kLayerBehindObjects goes to the front of layer 1, others
  // at the end of their list.
  void Add(const std::shared_ptr<LayerImage>& record, int layer);

  std::array<ObjectListPtr, kLayerCount> _layerlist;

 private:
  static void Replay(ObjectList& list);
};
