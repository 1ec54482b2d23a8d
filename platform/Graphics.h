// The 2D drawing state and the back buffer of the open window. Drawing is
// done in software so that every pixel is exact and identical on every
// machine; the backend only shows the finished back buffer.
//
// Positions and sizes are floats. The origin is added to every drawn
// position and is not scaled; the scale multiplies the drawn size of images
// and rectangles. A destination pixel is covered when its centre lies inside
// the drawn area. Colour and alpha tint every textured draw.
#pragma once

#include "platform/Image.h"
#include "platform/PixelBuffer.h"

namespace platform {

enum BlendMode : int {
  kBlendMask = 1,   // no blending; source pixels with alpha below 0.5 are skipped
  kBlendSolid = 2,  // no blending; every source pixel is written
  kBlendAlpha = 3,  // source * alpha + destination * (1 - alpha)
};

void SetColor(int r, int g, int b);  // each 0..255
void GetColor(int& r, int& g, int& b);
void SetAlpha(float alpha);  // clamped to 0..1 when drawn
float GetAlpha();
void SetClearColor(int r, int g, int b);
void GetClearColor(int& r, int& g, int& b);
void SetBlend(int mode);
int GetBlend();
void SetOrigin(float x, float y);
void GetOrigin(float& x, float& y);
void SetScale(float sx, float sy);
void GetScale(float& sx, float& sy);

// Fills the whole back buffer with the clear colour.
void Cls();
// A filled rectangle of w x h (times the scale) at x, y.
void DrawRect(float x, float y, float w, float h);
// A one-pixel line, both end points included.
void DrawLine(float x1, float y1, float x2, float y2);
// Frame `frame` of `image` at x, y (top-left), at its size times the scale.
// A frame index the image does not hold draws nothing (both calls).
void DrawImage(const Image& image, float x, float y, int frame = 0);
// Frame `frame` stretched to w x h (times the scale). A negative width or
// height mirrors the frame and extends it left of x / above y.
void DrawImageRect(const Image& image, float x, float y, float w, float h, int frame = 0);
// `pixels` at x, y at their size times the scale, the pixels of the mask
// colour left out: the same picture as drawing CreateImage(pixels,
// kImageMasked), without making the masked copy.
void DrawPixelsMasked(const PixelBuffer& pixels, float x, float y);
// A copy of the back-buffer rectangle (x, y, w, h); pixels outside read as 0.
PixelBufferPtr GrabPixels(int x, int y, int w, int h);
// The same picture, of out's size, into `out`.
void GrabPixelsInto(PixelBuffer& out, int x, int y);

// The back buffer of the open window (an empty 0 x 0 buffer with no window).
const PixelBuffer& BackBuffer();

// Resets the drawing state to the defaults of a fresh window: colour white,
// alpha 1, blend mask, origin (0, 0), scale 1, clear colour black; and makes
// the back buffer width x height, cleared to black.
void ResetGraphics(int width, int height);

}  // namespace platform
