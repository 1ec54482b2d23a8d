// The tall portrait of Brem that the camera tilts up along: dawn sky, his
// hand on the raised sword first, his face at the end (rows 0-143 are held).
#include <cmath>

#include "Noise.h"
#include "Pictures.h"
#include "Shapes.h"
#include "Style.h"

namespace scenegen {

namespace {

using namespace style;

void DawnSky(Canvas& c) {
  c.GradientRows(0, 160, 0, 256,
                 {{22, 18, 66}, {44, 32, 100}, {96, 60, 136}, {176, 100, 144}, {232, 144, 128}, {248, 192, 136},
                  {248, 208, 136}});
  // The night's moon, pale now, setting in the upper left.
  for (int y = 12; y < 34; ++y)
    for (int x = 10; x < 34; ++x) {
      const float d = std::hypot(x + 0.5f - 22, y + 0.5f - 22);
      if (d < 8 && Dither(x, y, 0.75f)) c.Set(x, y, d < 5.5f ? Color{208, 192, 224} : Color{160, 140, 200});
    }
  const CloudStyle streak{{200, 120, 150}, {248, 200, 168}, {140, 80, 130}, 1.0f};
  const CloudStyle high{{84, 56, 128}, {150, 104, 168}, {60, 40, 108}, 1.0f};
  DrawCloud(c, 24, 30, 40, 5, high, 51);
  DrawCloud(c, 150, 70, 36, 6, high, 52);
  DrawCloud(c, 10, 132, 46, 6, streak, 53);
  DrawCloud(c, 150, 160, 40, 5, streak, 54);
  DrawCloud(c, 30, 196, 50, 5, {{240, 168, 136}, {248, 224, 176}, {208, 128, 128}, 1.0f}, 55);
}

// Hair that streams to the right in the wind, in three shades.
void Hair(Canvas& f) {
  const std::vector<Point> mass = {{52, 58}, {48, 40}, {54, 24}, {66, 14}, {82, 8},  {100, 10}, {116, 16},
                                   {132, 12}, {124, 24}, {142, 26}, {130, 34}, {146, 44}, {128, 46}, {136, 58},
                                   {118, 56}, {116, 72}, {110, 60}, {104, 48}, {60, 48}};
  f.Polygon(mass, kHair);
}

// Fringe spikes over the forehead, drawn after the face.
void Fringe(Canvas& f) {
  f.Polygon({{58, 36}, {66, 56}, {70, 42}, {78, 54}, {82, 40}, {90, 52}, {94, 40}, {102, 54}, {106, 40}, {112, 50},
             {112, 34}, {60, 30}},
            kHair);
  f.Polygon({{66, 44}, {70, 42}, {78, 54}, {74, 46}}, kHairDark);
  f.Polygon({{90, 52}, {94, 40}, {102, 54}, {96, 46}}, kHairDark);
  f.Polygon({{102, 54}, {106, 40}, {112, 50}, {112, 34}, {108, 36}}, kHairDark);
  f.Polygon({{62, 32}, {76, 30}, {70, 36}}, kHairLight);
}

// Shadow side and strand lines of the hair mass.
void HairShade(Canvas& f) {
  f.Polygon({{104, 48}, {112, 50}, {118, 56}, {136, 58}, {128, 46}, {146, 44}, {130, 34}, {112, 30}}, kHairDark);
  f.Polygon({{62, 22}, {78, 12}, {96, 12}, {84, 16}, {70, 24}}, kHairLight);
  f.Polygon({{54, 38}, {58, 28}, {64, 26}, {58, 34}}, kHairLight);
  for (auto [x0, y0, x1, y1] : {std::tuple{70, 20, 96, 30}, {90, 16, 120, 26}, {100, 32, 130, 38}, {64, 30, 88, 34}})
    f.Line(x0, y0, x1, y1, kHairDark);
  for (auto [x0, y0, x1, y1] : {std::tuple{66, 18, 84, 12}, {60, 26, 72, 20}, {88, 22, 108, 24}, {104, 14, 120, 18}})
    f.Line(x0, y0, x1, y1, kHairLight);
}

void Face(Canvas& f) {
  f.Ellipse(57, 62, 4, 6, kSkinDark);   // far ear
  f.Ellipse(112, 62, 4, 7, kSkin);      // near ear
  f.Polygon({{60, 40}, {110, 40}, {111, 62}, {105, 76}, {93, 86}, {84, 89}, {76, 86}, {65, 77}, {59, 62}}, kSkin);
  // Shade on the right cheek and under the fringe.
  f.Polygon({{100, 58}, {111, 56}, {111, 62}, {105, 76}, {93, 86}, {86, 88}, {96, 78}, {102, 68}}, kSkinDark);
  f.Polygon({{60, 48}, {110, 48}, {110, 52}, {60, 53}}, kSkinDark);
  // Jaw line over the neck.
  f.Line(65, 77, 76, 86, kOutline);
  f.Line(76, 86, 84, 89, kOutline);
  f.Line(84, 89, 93, 86, kOutline);
  f.Line(93, 86, 105, 76, kOutline);
  // Light from the upper left catches the bridge of the nose.
  f.Line(83, 60, 83, 65, Color{252, 212, 180});
  // Eyes: white, green iris, dark pupil, one highlight each.
  for (int ex : {70, 95}) {
    f.Ellipse(ex, 62, 6, 4, Color{248, 248, 240});
    f.Ellipse(ex - 1, 62, 3, 3.5f, Color{56, 120, 72});
    f.Ellipse(ex - 1, 62, 1.6f, 2.2f, Color{20, 36, 28});
    f.Set(ex - 2, 60, kWhite);
    f.Line(ex - 6, 58, ex + 5, 58, kOutline);  // upper lid
    f.Line(ex - 7, 57, ex - 6, 58, kOutline);
  }
  // Brows, set in a determined line.
  f.Line(63, 53, 75, 55, kHairDark);
  f.Line(63, 54, 75, 56, kHairDark);
  f.Line(90, 55, 102, 53, kHairDark);
  f.Line(90, 56, 102, 54, kHairDark);
  // Nose and mouth.
  f.Line(82, 64, 80, 72, kSkinDark);
  f.Set(81, 73, kSkinDark);
  f.Set(82, 73, kSkinDark);
  f.Line(77, 79, 88, 79, Color{168, 88, 80});
  f.Set(89, 78, Color{168, 88, 80});
}

void Neck(Canvas& f) {
  f.Polygon({{76, 78}, {95, 78}, {97, 100}, {74, 100}}, kSkinDark);
  f.Polygon({{76, 80}, {84, 84}, {95, 80}, {96, 90}, {75, 90}}, Color{176, 108, 88});
  f.Line(86, 92, 88, 99, Color{176, 108, 88});
}

// Light from the upper left across the tunic: light on the left of the
// chest, dark toward the right, stepped with dithering.
void ShadeTunic(Canvas& f) {
  for (int y = 0; y < f.Height(); ++y)
    for (int x = 0; x < f.Width(); ++x) {
      const Color p = f.Get(x, y);
      if (!(p == kTunic)) continue;
      const float t = (x - 20) / 120.0f + (y - 100) / 400.0f;
      if (t < 0.18f && Dither(x, y, (0.18f - t) * 5))
        f.Set(x, y, kTunicLight);
      else if (t > 0.72f && Dither(x, y, (t - 0.72f) * 4))
        f.Set(x, y, kTunicDark);
    }
}

void Body(Canvas& f) {
  // Tunic over the shoulders and chest, down past the belt.
  f.Polygon({{12, 256}, {18, 130}, {30, 110}, {56, 98}, {74, 96}, {98, 96}, {122, 100}, {144, 114}, {154, 140},
             {158, 256}},
            kTunic);
  f.Polygon({{120, 104}, {144, 114}, {154, 140}, {158, 256}, {126, 256}, {132, 170}, {124, 130}}, kTunicDark);
  f.Polygon({{30, 112}, {56, 100}, {60, 104}, {36, 120}, {24, 150}, {20, 140}}, kTunicLight);
  // Collar: a light band round the neck opening, a V below.
  f.Polygon({{66, 96}, {104, 96}, {96, 122}, {85, 132}, {74, 122}}, kTunicLight);
  f.Polygon({{72, 98}, {98, 98}, {92, 116}, {85, 124}, {78, 116}}, kSkinDark);
  f.Polygon({{74, 98}, {96, 98}, {95, 101}, {75, 101}}, Color{176, 108, 88});
  // Seams on the chest.
  f.Line(60, 130, 70, 200, kTunicDark);
  f.Line(112, 130, 104, 200, kTunicDark);
  // The sword's baldric across the chest.
  f.Polygon({{110, 98}, {120, 102}, {44, 206}, {32, 204}}, kLeather);
  f.Polygon({{117, 101}, {120, 102}, {44, 206}, {41, 205}}, kLeatherDark);
  f.FillRect(76, 148, 8, 8, kGold);
  f.FillRect(78, 150, 4, 4, kLeather);
  // Belt, buckle and the tunic's lower folds.
  f.FillRect(14, 204, 144, 12, kLeather);
  f.FillRect(14, 214, 144, 2, kLeatherDark);
  f.FillRect(78, 202, 18, 16, kGold);
  f.FillRect(82, 206, 10, 8, kLeather);
  for (int x : {40, 66, 110, 134}) f.Line(x, 218, x + 4, 256, kTunicDark);
}

void ArmAndSword(Canvas& f) {
  // The sword stands upright in his right hand, the blade rising past his face.
  f.Polygon({{47, 150}, {47, 14}, {52, 4}, {57, 14}, {57, 150}}, kSteel);
  f.Polygon({{52, 4}, {57, 14}, {57, 150}, {53, 150}, {53, 14}}, kSteelDark);
  f.Line(50, 20, 50, 146, kWhite);
  f.FillRect(32, 148, 40, 6, kGold);
  f.FillRect(32, 152, 40, 2, kGoldDark);
  f.Disc(33, 151, 3, kGold);
  f.Disc(71, 151, 3, kGoldDark);
  f.FillRect(48, 154, 8, 30, kLeather);
  f.Disc(52, 188, 5, kGold);
  f.Disc(51, 187, 2, Color{248, 236, 160});
}

// His right arm: the upper arm hangs from the shoulder, the forearm comes
// back up across the body to the fist on the grip.
void UpperArm(Canvas& f) {
  f.Polygon({{18, 124}, {40, 110}, {48, 128}, {44, 170}, {38, 182}, {22, 184}, {14, 156}}, kTunic);
  f.Polygon({{14, 156}, {22, 184}, {30, 184}, {24, 156}, {18, 130}}, kTunicDark);
  f.Polygon({{26, 118}, {40, 111}, {44, 122}, {30, 128}}, kTunicLight);
}

void Forearm(Canvas& f) {
  f.Polygon({{22, 176}, {34, 188}, {50, 178}, {48, 164}, {36, 170}}, kTunic);
  f.Polygon({{22, 176}, {34, 188}, {38, 185}, {28, 176}}, kTunicDark);
  f.Polygon({{36, 166}, {48, 158}, {54, 172}, {44, 178}}, kLeather);  // bracer
  f.Line(40, 166, 48, 174, kLeatherDark);
}

void Fist(Canvas& f) {
  f.Polygon({{44, 158}, {62, 156}, {66, 162}, {64, 174}, {48, 176}, {43, 168}}, kSkin);
  f.Polygon({{58, 162}, {66, 162}, {64, 174}, {56, 174}}, kSkinDark);
  for (int y : {162, 167, 172}) f.Line(48, y, 60, y, kSkinDark);
  f.Line(62, 158, 66, 163, kSkinDark);
}

Canvas Panorama(const ArtText&) {
  Canvas c(160, 256);
  DawnSky(c);
  // Each part is outlined on its own, so the lines between parts show too.
  auto layer = [&c](void (*draw)(Canvas&), bool shade) {
    Canvas part(160, 256);
    draw(part);
    if (shade) ShadeTunic(part);
    part.OutlineOutside(kOutline);
    c.Blit(part, 0, 0);
  };
  layer(Body, true);
  layer(Neck, false);
  layer([](Canvas& f) {
    Hair(f);
    HairShade(f);
    Face(f);
  }, false);
  // The fringe is outlined only where it lies over the face, not the hair.
  {
    Canvas part(160, 256);
    Fringe(part);
    Canvas edged = part;
    edged.OutlineOutside(kOutline);
    for (int y = 0; y < 256; ++y)
      for (int x = 0; x < 160; ++x) {
        if (edged.IsMask(x, y)) continue;
        const Color under = c.Get(x, y);
        const bool outline = part.IsMask(x, y);
        if (outline && (under == kHair || under == kHairDark || under == kHairLight)) continue;
        c.Set(x, y, edged.Get(x, y));
      }
  }
  layer(UpperArm, true);
  layer(Forearm, true);
  layer(ArmAndSword, false);
  layer(Fist, false);
  // The dawn catches the tip of the blade.
  for (int d = 1; d <= 4; ++d) {
    const Color ray = d <= 2 ? kWhite : Color{248, 232, 176};
    c.Set(52 - d, 8, ray);
    c.Set(52 + d, 8, ray);
    c.Set(52, 8 - d, ray);
    c.Set(52, 8 + d, ray);
  }
  c.Set(51, 7, kWhite);
  c.Set(53, 9, kWhite);
  c.Set(53, 7, kWhite);
  c.Set(51, 9, kWhite);
  return c;
}

}  // namespace

std::vector<Picture> PanoramaPictures() {
  return {{"intro/qmxIntroBremPanorama.png", 160, 256, true, Panorama}};
}

}  // namespace scenegen
