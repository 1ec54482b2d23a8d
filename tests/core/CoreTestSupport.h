// Shared set-up for the core tests: a headless window and fixture assets.
#pragma once

#include <cstdint>
#include <string>

#include "platform/Backend.h"
#include "platform/PixelBuffer.h"

namespace coretest {

// Game values back to their start, a headless backend installed, a
// 160 x 144 window open, the layer manager and an empty list of states.
void StartHeadless(platform::HeadlessOptions options = {});

// Registers `pixels` as a PNG embedded file under `name`.
void RegisterPng(const std::string& name, const platform::PixelBuffer& pixels);
// A width x height picture filled with `argb`.
void RegisterPng(const std::string& name, int width, int height, uint32_t argb);

// Small pictures for every sprite sheet and tileset of the resource tables
// (each just large enough for its cells) and a 24-line dialog file whose
// line i reads "line <i>".
void RegisterResourceFixtures();

// The embedded name of sprite sheet `index` ("graphics/...").
std::string SpriteFile(int index);

}  // namespace coretest
