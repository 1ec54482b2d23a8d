// The awakening's dialog, with the real assets: the state that runs the
// scene holds no hero in its object list, so the box stands where the scene
// asks for it, at y 78, with its first text typed in the lower line, y 100;
// and the line the scene writes on standard output as the box opens.
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/Globals.h"
#include "core/ImageManager.h"
#include "core/LayerImage.h"
#include "core/ResourceManager.h"
#include "dialog/DialogSystem.h"
#include "dialog/DialogValues.h"
#include "scenes/BeginGameState.h"
#include "scenes/SceneTestSupport.h"
#include "support/ResetGuards.h"

namespace {

class AwakeningDialogTest : public scenetest::SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    gResources->LoadResources();
  }

  const testsupport::BuiltInFiles builtIn_;
};

TEST_F(AwakeningDialogTest, TheBoxOfDialogEightStandsAtY78) {
  // Made current and set up as the file select does.
  const auto state = std::make_shared<BeginGameState>();
  gCurrentState = state;
  state->_active = 1;
  state->Initialize();
  state->_candraw = 1;

  // Updates until the box is open; what the update that opened it queued
  // and wrote on standard output (nothing before it).
  int updates = 0;
  std::string printed;
  while (gDialogOpen == 0 && updates < 400) {
    gImageManager->Clear();
    testing::internal::CaptureStdout();
    state->Update();
    printed = testing::internal::GetCapturedStdout();
    ++updates;
    if (gDialogOpen == 0) {
      EXPECT_EQ(printed, "") << "update " << updates;
    }
  }
  ASSERT_EQ(gDialogOpen, 1) << "dialog 8 never opened";
  EXPECT_EQ(updates, 361) << "the update of scene frame 360";
  EXPECT_EQ(printed, "???\n");
  EXPECT_EQ(gDialog->_stringID, 8);

  std::vector<std::vector<float>> boxes;  // the black rectangles of the box's size
  for (const auto& r : gImageManager->_layerlist[2]->All<LayerImage>()) {
    if (r->imgtype == 2 && r->w == 144.0f && r->h == 40.0f) {
      boxes.push_back({r->x, r->y});
      EXPECT_EQ(std::vector<int>({r->rcol, r->gcol, r->bcol}), std::vector<int>({0, 0, 0}));
    }
  }
  EXPECT_EQ(boxes, (std::vector<std::vector<float>>{{8.0f, 78.0f}}));

  // A few updates on, the first glyphs are typed in the lower line, y 78 + 22.
  std::set<float> glyphRows;
  testing::internal::CaptureStdout();
  for (int i = 0; i < 12; ++i) {
    gImageManager->Clear();
    state->Update();
  }
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "") << "the line is written once";
  for (const auto& r : gImageManager->_layerlist[2]->All<LayerImage>()) {
    if (r->imgtype == 1) glyphRows.insert(r->y);
  }
  EXPECT_EQ(glyphRows, std::set<float>{100.0f});
}

}  // namespace
