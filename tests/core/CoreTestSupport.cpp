#include "CoreTestSupport.h"

#include <deque>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <random>
#include <vector>

#include "core/Globals.h"
#include "core/ImageManager.h"
#include "core/ResourceManager.h"
#include "core/State.h"
#include "platform/Display.h"
#include "platform/Embedded.h"
#include "support/StartUpValues.h"

namespace coretest {

namespace {
// Embedded entries point into these buffers, so they live for the whole run.
std::deque<std::vector<unsigned char>>& Store() {
  static std::deque<std::vector<unsigned char>> store;
  return store;
}
}  // namespace

void StartHeadless(platform::HeadlessOptions options) {
  testsupport::StartUpValues();
  gResourcesLoaded = 0;
  platform::SetBackend(platform::CreateHeadlessBackend(std::move(options)));
  platform::OpenWindow(kScreenWidth, kScreenHeight, kNormalRate, "Varnholt");
  gImageManager = std::make_shared<ImageManager>();
  gImageManager->Initialize();
  gCurrentState = std::make_shared<State>();
}

void RegisterPng(const std::string& name, const platform::PixelBuffer& pixels) {
  const auto path = std::filesystem::temp_directory_path() /
                    ("varnholt-fixture-" + std::to_string(std::random_device{}()) + ".png");
  platform::SavePixelBufferPNG(pixels, path.string());
  std::ifstream in(path, std::ios::binary);
  Store().emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  in.close();
  std::filesystem::remove(path);
  platform::RegisterEmbeddedFile(name, Store().back().data(), Store().back().size());
}

void RegisterPng(const std::string& name, int width, int height, uint32_t argb) {
  platform::PixelBuffer pixels(width, height);
  pixels.Fill(argb);
  RegisterPng(name, pixels);
}

std::string SpriteFile(int index) {
  return std::string("graphics/") + kSpriteSheets[index].name;
}

void RegisterResourceFixtures() {
  for (int i = 0; i < kSpriteCount; ++i) {
    const SpriteSheetEntry& sheet = kSpriteSheets[i];
    if (sheet.cellWidth == 0) {
      RegisterPng(SpriteFile(i), 4, 4, 0xFF202020);
    } else if (i != kSprHudMark) {  // sheets 1 and 2 share one picture
      const int cells = i == kSprHudHearts ? 6 : sheet.first + sheet.count;
      RegisterPng(SpriteFile(i), sheet.cellWidth * cells, sheet.cellHeight, 0xFF404040);
    }
  }
  for (const char* name : kTilesetNames) {
    RegisterPng(std::string("graphics/") + name, 256, 256, 0xFF606060);
  }
  std::string dialog;
  for (int i = 0; i < 24; ++i) dialog += "line " + std::to_string(i) + "\r\n";
  Store().emplace_back(dialog.begin(), dialog.end());
  platform::RegisterEmbeddedFile("misc/dialog000.dia", Store().back().data(),
                                 Store().back().size());
}

}  // namespace coretest
