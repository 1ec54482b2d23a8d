// The software rasteriser behind Graphics: draws into a pixel buffer with an
// explicit paint (colour, alpha, blend mode), without any global state.
//
// Coverage: a pixel (i, j) is drawn when its centre (i + 0.5, j + 0.5) lies
// in the area [x, x + w) x [y, y + h); a negative w or h puts the area left
// of x / above y. Every pixel written to the target is opaque.
#pragma once

#include <cstdint>

#include "platform/PixelBuffer.h"

namespace platform {

struct Paint {
  int r = 255, g = 255, b = 255;  // 0..255
  float alpha = 1.0f;             // 0..1
  int blend = 1;                  // BlendMode; any other value acts as mask
};

// Clamps colour channels to 0..255 and alpha to 0..1 (NaN counts as 0).
Paint MakePaint(int r, int g, int b, float alpha, int blend);

// A filled area in the paint's colour and alpha.
void CanvasFillRect(PixelBuffer& target, double x, double y, double w, double h, const Paint& paint);

// A one-pixel line between two pixels, both included (Bresenham).
void CanvasLine(PixelBuffer& target, int x1, int y1, int x2, int y2, const Paint& paint);

// `texture` drawn into the area (x, y, w, h), mirrored along an axis whose
// size is negative. Texels are sampled at the pixel centres, nearest below,
// or bilinearly (edge-clamped) when `filtered` and the size differs from the
// texture's; then tinted by the paint's colour and alpha and blended.
void CanvasDrawTexture(PixelBuffer& target, const PixelBuffer& texture, bool filtered, double x,
                       double y, double w, double h, const Paint& paint);

// `texture` drawn unfiltered as CanvasDrawTexture draws the masked copy
// MaskPixelBuffer makes of it: texels whose colour is `key` (0xRRGGBB,
// alpha ignored) are transparent.
void CanvasDrawTextureKeyed(PixelBuffer& target, const PixelBuffer& texture, uint32_t key, double x,
                            double y, double w, double h, const Paint& paint);

// The rectangle (x, y, w, h) of `source`; pixels outside it read as 0.
PixelBufferPtr CanvasGrab(const PixelBuffer& source, int x, int y, int w, int h);
// The same into `out`, whose size gives w and h.
void CanvasGrabInto(PixelBuffer& out, const PixelBuffer& source, int x, int y);

}  // namespace platform
