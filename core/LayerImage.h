// Queued drawing: every request becomes a LayerImage record that captures
// the drawing state in force when it was queued and joins one of the three
// drawing layers (0 tiles, 1 objects, 2 status bar, dialog box and text).
// Layer number 3 puts a request at the front of layer 1.
#pragma once

#include "core/Object.h"
#include "platform/Image.h"

// The layer numbers of the queue functions. The layers are replayed in the
// order 0, 1, 2, each over the ones before.
constexpr int kLayerTiles = 0;          // room tiles
constexpr int kLayerObjects = 1;        // actors, shadows, pickups, overlays, item sprites
constexpr int kLayerTop = 2;            // status bar, dialog box, bitmap text, outlines
constexpr int kLayerBehindObjects = 3;  // the front of layer 1: behind the frame's other objects
constexpr int kLayerCount = 3;          // layers held: 0 to 2

// The kinds of record (LayerImage::imgtype).
constexpr int kImageFrame = 0;      // an image frame
constexpr int kImageStretched = 1;  // an image frame stretched to w x h
constexpr int kImageRect = 2;       // a filled rectangle
constexpr int kImageLine = 3;       // a line

class LayerImage : public Object {
 public:
  platform::ImagePtr image;
  float x = 0.0f;  // kinds 0-2: left edge; kind 3: first end point
  float y = 0.0f;
  float w = 0.0f;  // kinds 1, 2: width (negative mirrors kind 1); kind 3: second end point x
  float h = 0.0f;
  int frame = 0;
  int layer = 0;  // as given to the image queue functions; replay does not read it
  float xoffset = 0.0f;  // drawing origin when queued
  float yoffset = 0.0f;
  int rcol = 0;  // drawing colour when queued
  int gcol = 0;
  int bcol = 0;
  int blend = 1;
  float alpha = 0.0f;
  int imgtype = kImageFrame;  // kImageFrame, kImageStretched, kImageRect or kImageLine
  int flipx = 0;
  int flipy = 0;
};

// Each creates one record with the current origin, colour, alpha and blend
// mode and adds it to a layer (kLayerBehindObjects: at the front of
// layer 1). Return 0.
int QueueLayerLine(float x1, float y1, float x2, float y2, int layer);
int QueueLayerRect(float x, float y, float w, float h, int layer);
int QueueLayerImage(const platform::ImagePtr& image, float x, float y, int frame, int layer);
int QueueLayerImageRect(const platform::ImagePtr& image, float x, float y, float w, float h,
                        int frame, int layer);
