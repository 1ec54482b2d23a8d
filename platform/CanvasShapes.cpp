#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/Canvas.h"
#include "platform/CoverSpan.h"

namespace platform {
namespace {

constexpr uint32_t kOpaque = 0xFF000000u;

uint32_t Rgb(const Paint& paint) {
  return (static_cast<uint32_t>(paint.r) << 16) | (static_cast<uint32_t>(paint.g) << 8) |
         static_cast<uint32_t>(paint.b);
}

// paint * a + destination * (1 - a), rounded, for every destination value
// of each channel, already shifted into place (red with the opaque alpha).
struct AlphaTable {
  uint32_t r[256], g[256], b[256];
  explicit AlphaTable(const Paint& paint) {
    const float a = paint.alpha;
    auto mix = [a](int c, int d) {
      return static_cast<uint32_t>(
          std::floor(static_cast<float>(c) * a + static_cast<float>(d) * (1.0f - a) + 0.5f));
    };
    for (int d = 0; d < 256; ++d) {
      r[d] = kOpaque | mix(paint.r, d) << 16;
      g[d] = mix(paint.g, d) << 8;
      b[d] = mix(paint.b, d);
    }
  }
  uint32_t Apply(uint32_t dst) const {
    return r[(dst >> 16) & 0xFF] | g[(dst >> 8) & 0xFF] | b[dst & 0xFF];
  }
};

// Hands `visit` the write for one pixel of this paint: a plain store of the
// opaque colour, or the alpha blend. Nothing is visited when the paint draws
// nothing (mask blend below alpha 0.5, alpha blend at alpha 0).
template <class Visit>
void ForEachPaintedPixel(const Paint& paint, Visit visit) {
  if (paint.blend == 3) {
    if (paint.alpha <= 0.0f) return;
    const AlphaTable table(paint);
    // Neighbouring pixels are often equal (a zoomed frame repeats each
    // pixel), so the last result is kept.
    uint32_t lastIn = 0;
    uint32_t lastOut = table.Apply(0);
    visit([&](uint32_t& d) {
      if (d != lastIn) {
        lastIn = d;
        lastOut = table.Apply(d);
      }
      d = lastOut;
    });
    return;
  }
  if (paint.blend != 2 && paint.alpha < 0.5f) return;  // mask blend: too transparent
  const uint32_t value = kOpaque | Rgb(paint);
  visit([value](uint32_t& d) { d = value; });
}

}  // namespace

Paint MakePaint(int r, int g, int b, float alpha, int blend) {
  Paint paint;
  paint.r = std::clamp(r, 0, 255);
  paint.g = std::clamp(g, 0, 255);
  paint.b = std::clamp(b, 0, 255);
  paint.alpha = alpha > 0.0f ? std::min(alpha, 1.0f) : 0.0f;
  paint.blend = blend;
  return paint;
}

void CanvasFillRect(PixelBuffer& target, double x, double y, double w, double h, const Paint& paint) {
  CoverSpan sx, sy;
  if (!Cover(x, w, target.Width(), sx) || !Cover(y, h, target.Height(), sy)) return;
  ForEachPaintedPixel(paint, [&](auto write) {
    for (int j = sy.begin; j < sy.end; ++j) {
      uint32_t* row = target.Data() + static_cast<size_t>(j) * target.Width();
      for (int i = sx.begin; i < sx.end; ++i) write(row[i]);
    }
  });
}

void CanvasLine(PixelBuffer& target, int x1, int y1, int x2, int y2, const Paint& paint) {
  const int w = target.Width();
  const int h = target.Height();
  ForEachPaintedPixel(paint, [&](auto write) {
    const long long dx = std::llabs(static_cast<long long>(x2) - x1);
    const long long dy = -std::llabs(static_cast<long long>(y2) - y1);
    const int stepX = x1 < x2 ? 1 : -1;
    const int stepY = y1 < y2 ? 1 : -1;
    long long err = dx + dy;
    int x = x1;
    int y = y1;
    for (;;) {
      if (x >= 0 && y >= 0 && x < w && y < h) write(target.Data()[static_cast<size_t>(y) * w + x]);
      if (x == x2 && y == y2) break;
      const long long e2 = 2 * err;
      if (e2 >= dy) {
        err += dy;
        x += stepX;
      }
      if (e2 <= dx) {
        err += dx;
        y += stepY;
      }
    }
  });
}

PixelBufferPtr CanvasGrab(const PixelBuffer& source, int x, int y, int w, int h) {
  PixelBufferPtr out = CreatePixelBuffer(w, h);
  CanvasGrabInto(*out, source, x, y);
  return out;
}

void CanvasGrabInto(PixelBuffer& out, const PixelBuffer& source, int x, int y) {
  const int w = out.Width();
  const int h = out.Height();
  if (w == 0 || h == 0) return;
  const long long x0 = std::max<long long>(x, 0);
  const long long x1 = std::min<long long>(static_cast<long long>(x) + w, source.Width());
  const long long y0 = std::max<long long>(y, 0);
  const long long y1 = std::min<long long>(static_cast<long long>(y) + h, source.Height());
  const bool inside = x0 == x && y0 == y && x1 - x == w && y1 - y == h;
  if (!inside) out.Fill(0u);  // the part outside the source reads as 0
  for (long long sy = y0; sy < y1 && x0 < x1; ++sy) {
    const uint32_t* from = source.Data() + sy * source.Width();
    uint32_t* to = out.Data() + (sy - y) * w + (x0 - x);
    std::copy(from + x0, from + x1, to);
  }
}

}  // namespace platform
