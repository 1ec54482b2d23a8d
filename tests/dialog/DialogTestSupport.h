// Shared set-up for the dialog tests: start-up's dialog box over its plain
// current state, a font sheet, dialog texts set per test, and a count of
// the letter sounds (each play of the letter sound fails to load its
// missing file and leaves a debug-log line).
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "core/Globals.h"
#include "core/ImageManager.h"
#include "core/LayerImage.h"
#include "core/ResourceManager.h"
#include "core/State.h"
#include "dialog/DialogSystem.h"
#include "dialog/DialogValues.h"
#include "platform/DebugLog.h"
#include "platform/Image.h"
#include "platform/Keyboard.h"
#include "support/Sheet.h"
#include "support/StartUpValues.h"

namespace dialogtest {

// One queued glyph of the box's text.
struct Glyph {
  char c;
  int x;
  int y;
  int r, g, b;
  bool operator==(const Glyph&) const = default;
};

class DialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testsupport::StartUpValues();
    gResources->_sprites[kSprFont] = testsupport::Sheet(96, 8, 12);  // the font's cells, 8 x 12
    gResources->_sfx[kSfxDialogLetter] = "test/letter.wav";
    platform::SetDebugLogSink([this](std::string_view message) {
      if (message.rfind("LoadSound: test/letter.wav: cannot be opened", 0) == 0) ++letters_;
    });
    platform::FlushKeys();
  }

  void TearDown() override {
    platform::ResetDebugLog();
    platform::FlushKeys();
    ResetGameValues();
  }

  static void SetText(int id, const std::string& text) {
    gResources->_dialog[static_cast<size_t>(id)] = text;
  }

  // One frame of the box, its queue emptied first.
  static void Frame() {
    gImageManager->Clear();
    gDialog->Update();
  }
  static void Frames(int count) {
    for (int i = 0; i < count; ++i) Frame();
  }

  // The glyphs queued since the last frame began, in queue order.
  static std::vector<Glyph> Glyphs() {
    std::vector<Glyph> glyphs;
    for (const auto& r : gImageManager->_layerlist[2]->All<LayerImage>()) {
      if (r->imgtype != 1) continue;
      glyphs.push_back({static_cast<char>(r->frame + 33), static_cast<int>(r->x),
                        static_cast<int>(r->y), r->rcol, r->gcol, r->bcol});
    }
    return glyphs;
  }
  // The glyphs of one text row (y) as a string.
  static std::string Row(int y) {
    std::string row;
    for (const Glyph& g : Glyphs()) {
      if (g.y == y) row.push_back(g.c);
    }
    return row;
  }

  static void Press(int key) { platform::OnKeyEvent(key, true, false); }
  static void Release(int key) { platform::OnKeyEvent(key, false, false); }

  int letters_ = 0;
};

}  // namespace dialogtest
