/*
 * Keeps one program-wide drawing state and back buffer, each a function-local static, and turns
 * every draw call into a Canvas call on that buffer. Positions get the origin added and sizes get
 * the scale multiplied before the Canvas sees them. Colour, alpha and blend travel as one Paint,
 * built afresh for each call. ResetGraphics replaces both the state and the buffer, and BackBuffer
 * hands the buffer out read-only for presenting.
 */
#include "platform/Graphics.h"

#include <cmath>

#include "platform/Canvas.h"

namespace platform {
namespace {

// The defaults match those ResetGraphics restores: white, alpha 1, mask blend, zero origin, unit
// scale and a black clear colour.
struct DrawState {
  int r = 255, g = 255, b = 255;
  float alpha = 1.0f;
  int clearR = 0, clearG = 0, clearB = 0;
  int blend = kBlendMask;
  float originX = 0.0f, originY = 0.0f;
  float scaleX = 1.0f, scaleY = 1.0f;
};

DrawState& State() {
  static DrawState state;
  return state;
}

PixelBuffer& Back() {
  static PixelBuffer back(0, 0);
  return back;
}

// Built afresh on each draw, so a SetColor, SetAlpha or SetBlend applies from the next call on.
Paint CurrentPaint() {
  const DrawState& s = State();
  return MakePaint(s.r, s.g, s.b, s.alpha, s.blend);
}

// Line end points are whole pixels: the position plus the origin, truncated
// toward zero. Far-off points are pulled in so that the walk stays short.
int LinePixel(float position, float origin) {
  // Truncated after adding. For example, 10.7 with origin 2.5 gives 13, and -0.5 with origin 0
  // gives 0.
  const double v = std::trunc(static_cast<double>(position) + origin);
  // Written as a negated comparison so that NaN also lands here and becomes -1048576.
  if (!(v > -1048576.0)) return -1048576;
  if (v > 1048576.0) return 1048576;
  return static_cast<int>(v);
}

void DrawFrame(const Image& image, float x, float y, float w, float h, int frame) {
  // Checked here so that out-of-range frames never reach Image::Frame, whose at() would throw.
  if (frame < 0 || frame >= image.FrameCount()) return;
  const DrawState& s = State();
  // Sums and products are formed in double before the canvas sees them. The filtering choice comes
  // from the image's own flags.
  CanvasDrawTexture(Back(), image.Frame(frame), (image.Flags() & kImageFiltered) != 0,
                    static_cast<double>(x) + s.originX, static_cast<double>(y) + s.originY,
                    static_cast<double>(w) * s.scaleX, static_cast<double>(h) * s.scaleY,
                    CurrentPaint());
}

}  // namespace

void SetColor(int r, int g, int b) {
  State().r = r;
  State().g = g;
  State().b = b;
}
void GetColor(int& r, int& g, int& b) {
  r = State().r;
  g = State().g;
  b = State().b;
}
void SetAlpha(float alpha) { State().alpha = alpha; }
float GetAlpha() { return State().alpha; }
void SetClearColor(int r, int g, int b) {
  State().clearR = r;
  State().clearG = g;
  State().clearB = b;
}
void GetClearColor(int& r, int& g, int& b) {
  r = State().clearR;
  g = State().clearG;
  b = State().clearB;
}
void SetBlend(int mode) { State().blend = mode; }
int GetBlend() { return State().blend; }
void SetOrigin(float x, float y) {
  State().originX = x;
  State().originY = y;
}
void GetOrigin(float& x, float& y) {
  x = State().originX;
  y = State().originY;
}
void SetScale(float sx, float sy) {
  State().scaleX = sx;
  State().scaleY = sy;
}
void GetScale(float& sx, float& sy) {
  sx = State().scaleX;
  sy = State().scaleY;
}

void Cls() {
  // Opaque whatever the alpha setting. The paint's channels are packed as 0xFFRRGGBB.
  const Paint clear = MakePaint(State().clearR, State().clearG, State().clearB, 1.0f, kBlendSolid);
  Back().Fill(0xFF000000u | (static_cast<uint32_t>(clear.r) << 16) |
              (static_cast<uint32_t>(clear.g) << 8) | static_cast<uint32_t>(clear.b));
}

void DrawRect(float x, float y, float w, float h) {
  const DrawState& s = State();
  CanvasFillRect(Back(), static_cast<double>(x) + s.originX, static_cast<double>(y) + s.originY,
                 static_cast<double>(w) * s.scaleX, static_cast<double>(h) * s.scaleY,
                 CurrentPaint());
}

void DrawLine(float x1, float y1, float x2, float y2) {
  const DrawState& s = State();
  // Lines ignore the scale; only their end points move with the origin.
  CanvasLine(Back(), LinePixel(x1, s.originX), LinePixel(y1, s.originY), LinePixel(x2, s.originX),
             LinePixel(y2, s.originY), CurrentPaint());
}

void DrawImage(const Image& image, float x, float y, int frame) {
  DrawFrame(image, x, y, static_cast<float>(image.Width()), static_cast<float>(image.Height()),
            frame);
}

void DrawImageRect(const Image& image, float x, float y, float w, float h, int frame) {
  DrawFrame(image, x, y, w, h, frame);
}

void DrawPixelsMasked(const PixelBuffer& pixels, float x, float y) {
  const DrawState& s = State();
  int r, g, b;
  // The mask colour is read at draw time, so a later SetMaskColor affects the next draw. It is
  // packed as 0x00RRGGBB, with no alpha byte.
  GetMaskColor(r, g, b);
  const uint32_t key = (static_cast<uint32_t>(r) << 16) | (static_cast<uint32_t>(g) << 8) |
                       static_cast<uint32_t>(b);
  CanvasDrawTextureKeyed(Back(), pixels, key, static_cast<double>(x) + s.originX,
                         static_cast<double>(y) + s.originY,
                         static_cast<double>(pixels.Width()) * s.scaleX,
                         static_cast<double>(pixels.Height()) * s.scaleY, CurrentPaint());
}

PixelBufferPtr GrabPixels(int x, int y, int w, int h) { return CanvasGrab(Back(), x, y, w, h); }

void GrabPixelsInto(PixelBuffer& out, int x, int y) { CanvasGrabInto(out, Back(), x, y); }

const PixelBuffer& BackBuffer() { return Back(); }

void ResetGraphics(int width, int height) {
  // Both the state and the buffer are replaced, so earlier drawing and settings do not survive a
  // reopen.
  State() = DrawState{};
  Back() = PixelBuffer(width, height);
  Back().Fill(0xFF000000u);
}

}  // namespace platform
