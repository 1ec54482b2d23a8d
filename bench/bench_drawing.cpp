// The drawing path of one game frame at zoom 3: the room's tiles, sprites
// and a line of text drawn at 1:1 into the top-left 160 x 144 pixels, then
// the post-process that copies the frame and the status rows, makes masked
// images of them, draws both scaled by 3 and covers the window with a fade.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "platform/Graphics.h"
#include "platform/Image.h"
#include "platform/PixelBuffer.h"

namespace {

constexpr int kZoom = 3;

// A picture with some pixels of the mask colour, like the game's sprites.
platform::ImagePtr MakePicture(int w, int h, uint32_t seed) {
  platform::PixelBuffer pixels(w, h);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const uint32_t v = (static_cast<uint32_t>(x * 37 + y * 91) ^ seed) * 2654435761u;
      pixels.WritePixel(x, y, (v & 7) == 0 ? 0xFFFF00FFu : (0xFF000000u | (v >> 8)));
    }
  }
  return platform::CreateImage(pixels, platform::kImageDefault);
}

struct Scene {
  platform::ImagePtr tile = MakePicture(16, 16, 1);
  platform::ImagePtr sprite = MakePicture(16, 16, 2);
  platform::ImagePtr glyph = MakePicture(8, 12, 3);
};

void DrawWorld(const Scene& scene) {
  for (int row = 0; row < 11; ++row) {  // 15 x 11 room tiles + 5 overlays
    for (int col = 0; col < 15; ++col) {
      platform::DrawImage(*scene.tile, static_cast<float>(col * 16), static_cast<float>(row * 16 + 16));
    }
  }
  for (int i = 0; i < 5; ++i) platform::DrawImage(*scene.tile, static_cast<float>(i * 16), 0);
  for (int i = 0; i < 20; ++i) {
    const float x = static_cast<float>((i * 29) % 150);
    const float y = static_cast<float>(16 + (i * 47) % 120);
    if (i % 4 == 0) {
      platform::DrawImageRect(*scene.sprite, x + 16, y, -16, 16);  // facing left
    } else {
      platform::DrawImage(*scene.sprite, x, y);
    }
  }
  platform::SetColor(248, 208, 136);
  for (int i = 0; i < 20; ++i) platform::DrawImage(*scene.glyph, static_cast<float>(8 + i * 7), 120);
  platform::SetColor(255, 255, 255);
}

void PostProcess() {
  platform::PixelBufferPtr status = platform::GrabPixels(0, 0, 160, 16);
  platform::PixelBufferPtr frame = platform::GrabPixels(0, 0, 160, 144);
  platform::ImagePtr frameImage = platform::CreateImage(*frame, platform::kImageMasked);
  platform::ImagePtr statusImage = platform::CreateImage(*status, platform::kImageMasked);
  platform::SetScale(kZoom, kZoom);
  platform::DrawImage(*frameImage, 0, 0);
  platform::DrawImage(*statusImage, 0, 0);
  platform::SetAlpha(0.5f);
  platform::SetColor(248, 248, 248);
  platform::SetBlend(platform::kBlendAlpha);
  platform::DrawRect(0, 0, 160.0f * kZoom, 144.0f * kZoom);
  platform::SetBlend(platform::kBlendMask);
  platform::SetAlpha(1.0f);
  platform::SetScale(1, 1);
  platform::SetColor(255, 255, 255);
}

void BM_Frame(benchmark::State& state) {
  platform::ResetGraphics(160 * kZoom, 144 * kZoom);
  const Scene scene;
  for (auto _ : state) {
    DrawWorld(scene);
    PostProcess();
    platform::Cls();
    benchmark::DoNotOptimize(platform::BackBuffer().Data());
  }
}
BENCHMARK(BM_Frame)->Unit(benchmark::kMicrosecond);

void BM_WorldOnly(benchmark::State& state) {
  platform::ResetGraphics(160 * kZoom, 144 * kZoom);
  const Scene scene;
  for (auto _ : state) {
    DrawWorld(scene);
    benchmark::DoNotOptimize(platform::BackBuffer().Data());
  }
}
BENCHMARK(BM_WorldOnly)->Unit(benchmark::kMicrosecond);

void BM_PostProcessOnly(benchmark::State& state) {
  platform::ResetGraphics(160 * kZoom, 144 * kZoom);
  for (auto _ : state) {
    PostProcess();
    benchmark::DoNotOptimize(platform::BackBuffer().Data());
  }
}
BENCHMARK(BM_PostProcessOnly)->Unit(benchmark::kMicrosecond);

}  // namespace
