// The file select backdrop with its one-file menu, and the message-speed
// panel that slides over its lower part.
#include <cmath>

#include "Lettering.h"
#include "Noise.h"
#include "Pictures.h"
#include "Shapes.h"
#include "Style.h"

namespace scenegen {

namespace {

using namespace style;

constexpr Color kBack1{56, 40, 96}, kBack2{80, 56, 120}, kBack3{40, 28, 72};
constexpr Color kCard{248, 208, 136}, kCardLight{248, 232, 184}, kCardShade{216, 160, 104};
constexpr Color kInk{72, 40, 40}, kRed{216, 48, 56};

// A small heart, 7 x 6.
void Heart(Canvas& c, int x, int y, Color fill) {
  static const char* rows[] = {".kk.kk.", "kffkffk", "kfffffk", ".kfffk.", "..kfk..", "...k..."};
  for (int j = 0; j < 6; ++j)
    for (int i = 0; i < 7; ++i) {
      if (rows[j][i] == 'k') c.Set(x + i, y + j, kOutline);
      if (rows[j][i] == 'f') c.Set(x + i, y + j, fill);
    }
  c.Set(x + 2, y + 1, kCardLight);
}

// A panel with a two-tone border and cut corners.
void Panel(Canvas& c, int x, int y, int w, int h, Color fill) {
  c.FillRect(x + 1, y + 1, w - 2, h - 2, fill);
  c.FillRect(x + 2, y, w - 4, 1, kOutline);
  c.FillRect(x + 2, y + h - 1, w - 4, 1, kOutline);
  c.FillRect(x, y + 2, 1, h - 4, kOutline);
  c.FillRect(x + w - 1, y + 2, 1, h - 4, kOutline);
  c.Set(x + 1, y + 1, kOutline);
  c.Set(x + w - 2, y + 1, kOutline);
  c.Set(x + 1, y + h - 2, kOutline);
  c.Set(x + w - 2, y + h - 2, kOutline);
}

Canvas FileSelect(const ArtText& art) {
  Canvas c(160, 144);
  // A quilted night-violet backdrop of diamonds.
  for (int y = 0; y < 144; ++y)
    for (int x = 0; x < 160; ++x) {
      const int u = (x + y) % 16, v = (x - y + 160) % 16;
      Color col = (u < 8) == (v < 8) ? kBack1 : kBack2;
      if (u == 0 || v == 0) col = kBack3;
      // Darker toward the corners, so the menu in the middle stands out.
      const float dx = (x + 0.5f - 80) / 80, dy = (y + 0.5f - 72) / 72;
      if (Dither(x, y, (dx * dx + dy * dy - 0.55f) * 1.5f)) col = Mix(col, kBack3, 0.6f);
      c.Set(x, y, col);
    }
  const Lettering text(art);
  // Title banner.
  Panel(c, 28, 8, 104, 17, Color{112, 80, 168});
  c.FillRect(30, 10, 100, 1, Color{152, 120, 208});
  text.DrawShadowed(c, 80 - text.Width("SELECT A FILE") / 2, 13, "SELECT A FILE", kCream, kOutline);
  // The one file: a card with its number, Brem's spot, his name and hearts.
  Panel(c, 12, 40, 136, 56, kCard);
  c.FillRect(13, 41, 134, 2, kCardLight);
  c.FillRect(13, 92, 134, 3, kCardShade);
  Panel(c, 18, 46, 40, 15, Color{112, 80, 168});
  text.DrawShadowed(c, 38 - text.Width("FILE 1") / 2, 50, "FILE 1", kCream, kOutline);
  // Brem stands on a small rug at (80, 62)-(96, 78); the spot itself is plain.
  c.Ellipse(88, 78, 13, 4, kCardShade);
  c.Ellipse(88, 77.5f, 11, 3, Color{232, 184, 120});
  c.FillRect(78, 60, 20, 16, kCard);
  text.Draw(c, 24, 70, "BREM", kInk);
  for (int k = 0; k < 3; ++k) Heart(c, 108 + 9 * k, 56, kRed);
  text.Draw(c, 108, 70, "NEW", kInk);
  // Hint along the foot (hidden by the speed panel when that opens).
  text.DrawShadowed(c, 80 - text.Width("Press A to begin") / 2, 118, "Press A to begin", kCream, kOutline);
  return c;
}

Canvas MessageSpeed(const ArtText& art) {
  Canvas c(143, 32);
  Panel(c, 0, 0, 143, 32, Color{40, 28, 64});
  c.FillRect(2, 1, 139, 1, Color{88, 64, 128});
  const Lettering text(art);
  text.DrawShadowed(c, 72 - text.Width("MESSAGE SPEED") / 2, 4, "MESSAGE SPEED", kCream, kOutline);
  text.Draw(c, 6, 17, "Slow", Color{176, 160, 216});
  text.Draw(c, 137 - text.Width("Fast"), 17, "Fast", Color{176, 160, 216});
  // The track and five marks over the cursor's spots (x 32 + 16k, 8 wide).
  c.FillRect(36, 20, 65, 1, Color{88, 64, 128});
  for (int k = 0; k < 5; ++k) {
    const int x = 32 + 16 * k + 4;
    const int size = 1 + k / 2;
    c.Polygon({{x - size - 0.5f, 20.5f}, {x + 0.0f, 20.5f - size - 1}, {x + size + 0.5f, 20.5f},
               {x + 0.0f, 20.5f + size + 1}},
              kGold);
    c.Set(x - 1, 20, kCream);
  }
  return c;
}

}  // namespace

std::vector<Picture> MenuPictures() {
  std::vector<Picture> p = {
      {"intromenu/qmxDemoFileSelect.png", 160, 144, true, FileSelect},
      {"intromenu/qmxFileSelectMessageSpeed.png", 143, 32, false, MessageSpeed},
  };
  for (auto& q : TolvraTripPictures()) p.push_back(std::move(q));
  return p;
}

}  // namespace scenegen
