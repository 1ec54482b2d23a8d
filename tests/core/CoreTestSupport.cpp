/*
 * Builds the shared fixtures for the core tests: a headless platform with an open window, and
 * in-memory pictures and a dialog file published through the embedded-file table. RegisterPng
 * encodes a pixel buffer to PNG through a scratch file, keeps the bytes in a process-wide store
 * and registers a pointer to them, so each fixture registered here stays readable until the
 * program exits. kSheetRows lists each sprite sheet with its picture size and cell layout, and
 * RegisterResourceFixtures turns those rows into plain grey pictures of matching size, plus three
 * tilesets and a dialog file.
 */
#include "CoreTestSupport.h"

#include <deque>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <vector>

#include "core/Globals.h"
#include "core/ImageManager.h"
#include "core/ResourceManager.h"
#include "core/State.h"
#include "platform/Display.h"
#include "platform/Embedded.h"
#include "support/ScratchFolder.h"
#include "support/StartUpValues.h"

namespace coretest {

namespace {
// Embedded entries point into these buffers, so they live for the whole run.
std::deque<std::vector<unsigned char>>& Store() {
  // A deque keeps earlier buffers in place when new ones are appended, so pointers already handed
  // out stay valid.
  static std::deque<std::vector<unsigned char>> store;
  return store;
}
}  // namespace

void StartHeadless(platform::HeadlessOptions options) {
  // Start-up values are set first, then the backend is installed, then the window is opened.
  testsupport::StartUpValues();
  platform::SetBackend(platform::CreateHeadlessBackend(std::move(options)));
  platform::OpenWindow(kScreenWidth, kScreenHeight, kNormalRate, "Varnholt");
}

void RegisterPng(const std::string& name, const platform::PixelBuffer& pixels) {
  // The file is written, then read back whole into a new store entry; the registered pointer
  // refers to that copy, not to the file.
  const scratch::ScratchFolder folder("varnholt-fixture");
  const auto path = folder / "fixture.png";
  platform::SavePixelBufferPNG(pixels, path.string());
  std::ifstream in(path, std::ios::binary);
  Store().emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  platform::RegisterEmbeddedFile(name, Store().back().data(), Store().back().size());
}

void RegisterPng(const std::string& name, int width, int height, uint32_t argb) {
  platform::PixelBuffer pixels(width, height);
  pixels.Fill(argb);
  RegisterPng(name, pixels);
}

// Cell counts follow from the sizes: 128 x 128 cut into 16 x 16 cells gives 64; two rows share
// qmxhudelements.png, one using cells 0-4, the other cell 5; a 0 x 0 cell size means one image.
const SheetRow kSheetRows[41] = {
    {kSprBrem, "qmxbrem.png", 128, 128, 16, 16, 0, 64},
    {kSprHudHearts, "qmxhudelements.png", 48, 8, 8, 8, 0, 5},
    {kSprHudMark, "qmxhudelements.png", 48, 8, 8, 8, 5, 1},
    {kSprInvNum, "qmxinvnum.png", 128, 128, 8, 8, 0, 96},
    {kSprPickups, "qmxpickups.png", 72, 16, 8, 16, 0, 9},
    {kSprShadow, "qmxshadow.png", 16, 8, 8, 8, 0, 2},
    {kSprItems, "qmxitems.png", 128, 16, 8, 16, 0, 16},
    {kSprItemProperties, "qmxItemProperties.png", 160, 16, 16, 16, 0, 10},
    {kSprSword, "qmxSword.png", 48, 16, 16, 16, 0, 3},
    {kSprHudBar, "qmxhudbar.png", 24, 16, 8, 16, 0, 3},
    {kSprInGrass, "qmxInGrass.png", 16, 16, 16, 8, 0, 2},
    {kSprFont, "qmxFont.png", 128, 72, 8, 12, 0, 96},
    {kSprIntroBack, "intro/qmxIntroBack.png", 160, 144, 0, 0, 0, 1},
    {kSprIntroMoon, "intro/qmxIntroMoon.png", 56, 56, 0, 0, 0, 1},
    {kSprIntroCloud, "intro/qmxIntroCloud.png", 32, 16, 0, 0, 0, 1},
    {kSprIntroFarMount, "intro/qmxIntroFarMount.png", 160, 32, 0, 0, 0, 1},
    {kSprIntroCredits, "intro/qmxIntroCredits.png", 160, 144, 0, 0, 0, 1},
    {kSprIntroBackClouds, "intro/qmxIntroBackClouds.png", 160, 144, 0, 0, 0, 1},
    {kSprIntroBremPanorama, "intro/qmxIntroBremPanorama.png", 160, 256, 0, 0, 0, 1},
    {kSprIntroBremHorse, "intro/qmxIntroBremHorse.png", 80, 32, 16, 32, 0, 5},
    {kSprIntroCastle, "intro/qmxIntroCastle.png", 192, 144, 0, 0, 0, 1},
    {kSprIntroCastleBrem, "intro/qmxIntroCastleBrem.png", 400, 64, 80, 64, 0, 5},
    {kSprIntroOrvantisRoom, "intro/qmxIntroOrvantisRoom.png", 256, 256, 0, 0, 0, 1},
    {kSprIntroTorch, "intro/qmxIntroTorch.png", 64, 8, 16, 8, 0, 4},
    {kSprIntroGlow, "intro/qmxIntroGlow.png", 96, 32, 32, 32, 0, 3},
    {kSprIntroGlow2, "intro/qmxIntroGlow2.png", 192, 96, 48, 48, 0, 8},
    {kSprOrvantis, "intro/qmxOrvantis.png", 64, 16, 16, 16, 0, 4},
    {kSprIntroTree, "intro/qmxIntroTree.png", 160, 376, 0, 0, 0, 1},
    {kSprLogoDefault, "intro/qmxLogoDefault.png", 119, 48, 0, 0, 0, 1},
    {kSprLogos, "intro/qmxLogos.png", 144, 116, 0, 0, 0, 1},
    {kSprIntroLogoNut, "intro/qmxIntroLogoNut.png", 48, 41, 0, 0, 0, 1},
    {kSprIntroTitleClouds, "intro/qmxIntroTitleClouds.png", 160, 75, 0, 0, 0, 1},
    {kSprIntroBirds, "intro/qmxIntroBirds.png", 24, 8, 8, 8, 0, 3},
    {kSprPressStart, "intro/qmxPressStart.png", 88, 8, 0, 0, 0, 1},
    {kSprDemoFileSelect, "intromenu/qmxDemoFileSelect.png", 160, 144, 0, 0, 0, 1},
    {kSprFileSelectMessageSpeed, "intromenu/qmxFileSelectMessageSpeed.png", 143, 32, 0, 0, 0, 1},
    {kSprNPCfairy, "qmxNPCfairy.png", 64, 40, 16, 20, 0, 8},
    {kSprTolvra, "qmxTolvra.png", 64, 64, 16, 16, 0, 16},
    {kSprNPCfairy2, "qmxNPCfairy2.png", 32, 16, 16, 16, 0, 2},
    {kSprSurprise, "qmxSurprise.png", 32, 16, 16, 16, 0, 2},
    {kSprTolvraTrip, "qmxTolvraTrip.png", 256, 144, 0, 0, 0, 1},
};

// Looks the row up by position, so it relies on the rows being in index order.
std::string SpriteFile(int index) { return std::string("graphics/") + kSheetRows[index].name; }

void RegisterResourceFixtures() {
  for (const SheetRow& sheet : kSheetRows) {
    // Sheets 1 and 2 share one picture, registered once.
    if (sheet.index != kSprHudMark) RegisterPng(SpriteFile(sheet.index), sheet.width, sheet.height, 0xFF404040);
  }
  for (const char* name : {"S00A.png", "S00ADark.png", "S00B.png"}) {
    RegisterPng(std::string("graphics/") + name, 256, 256, 0xFF606060);
  }
  std::string dialog;
  for (int i = 0; i < 24; ++i) dialog += "line " + std::to_string(i) + "\r\n";
  // Kept in the store like the pictures; the registered size covers the text only, with no
  // terminating zero.
  Store().emplace_back(dialog.begin(), dialog.end());
  platform::RegisterEmbeddedFile("misc/dialog000.dia", Store().back().data(),
                                 Store().back().size());
}

}  // namespace coretest
