// Small drawing helpers shared by the scene objects of the opening and the
// title: the sprite sheet of a resource index, and a direct draw that skips
// a missing sheet or frame.
#pragma once

#include "platform/Image.h"

// Sprite sheet `index` of the resource tables, or nullptr when the tables are
// not loaded.
platform::ImagePtr SceneSheet(int index);

// Draws frame `frame` of `image` at (x, y) straight onto the back buffer,
// with the drawing state in force; nothing when the image or frame is absent.
void DrawSheetDirect(const platform::ImagePtr& image, float x, float y, int frame);
