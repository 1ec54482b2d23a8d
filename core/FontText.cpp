/*
 * Queues one top-layer sprite-sheet record per printable character, its frame picked by character
 * code.
 */
#include "core/FontText.h"

#include <cstdio>

#include "core/Globals.h"
#include "core/LayerImage.h"
#include "core/ResourceManager.h"
#include "core/Trunc.h"

int DrawFontText(std::string_view text, float x, float y, int sheet) {
  const float cellHeight = sheet == kSprInvNum ? 8.0f : 12.0f;
  const platform::ImagePtr image = SpriteSheet(sheet);
  if (!image) {
    std::printf("img = null%d\n", sheet);  // meant: the game's own line on standard output
    std::fflush(stdout);
    return 0;
  }
  for (size_t i = 0; i < text.size(); ++i) {
    const int frame = static_cast<unsigned char>(text[i]) - 33;
    // Space and control codes give a negative frame and are skipped, yet still take their cell: in
    // "A B" the B lands at x + 16.
    if (frame < 0) continue;
    const float gx = static_cast<float>(Trunc(x + 8.0f * static_cast<float>(i)));
    const float gy = static_cast<float>(Trunc(y));
    QueueLayerImageRect(image, gx, gy, 8.0f, cellHeight, frame, kLayerTop);
  }
  return 0;
}
