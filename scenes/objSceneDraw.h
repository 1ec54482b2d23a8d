// The drawing helper shared by the scene objects of the opening and the
// title: a direct draw that skips a missing sheet or frame.
#pragma once

#include "platform/Image.h"

// Draws frame `frame` of `image` at (x, y) straight onto the back buffer,
// with the drawing state in force; nothing when the image or frame is absent.
void DrawSheetDirect(const platform::ImagePtr& image, float x, float y, int frame);
