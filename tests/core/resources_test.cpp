// The resource tables: load order and results, fixed names, the fatal error
// of a missing sheet.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CoreTestSupport.h"
#include "core/GameMain.h"
#include "core/Globals.h"
#include "core/ResourceManager.h"
#include "platform/DebugLog.h"
#include "platform/Embedded.h"
#include "platform/Startup.h"

namespace {

class ResourcesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    coretest::StartHeadless();
    coretest::RegisterResourceFixtures();
    platform::SetDebugLogSink([this](std::string_view m) { log_.emplace_back(m); });
  }
  void TearDown() override {
    platform::SetDebugLogSink({});
    ResetGameValues();
    gResourcesLoaded = 0;
  }
  std::vector<std::string> log_;
};

TEST_F(ResourcesTest, LoadsEveryTable) {
  ResourceManager resources;
  ASSERT_EQ(resources.LoadResources(), 1);
  EXPECT_EQ(gResourcesLoaded, 1);
  EXPECT_TRUE(log_.empty());
  for (int i = 0; i < kSpriteCount; ++i) {
    ASSERT_TRUE(resources._sprites[i]) << i;
    EXPECT_EQ(resources._sprites[i]->FrameCount(), kSpriteSheets[i].count) << i;
  }
  EXPECT_EQ(resources._sprites[kSprFont]->Width(), 8);
  EXPECT_EQ(resources._sprites[kSprFont]->Height(), 12);
  EXPECT_EQ(resources._sprites[kSprHudMark]->FrameCount(), 1);
  for (const auto& tiles : resources._tiles) EXPECT_EQ(tiles->FrameCount(), 256);
  EXPECT_EQ(resources._sfx[0], "incbin::sounds/qmxSwordSlash.wav");
  EXPECT_EQ(resources._sfx[5], "incbin::sounds/qmxDialogComplete.wav");
  EXPECT_EQ(resources._sfx[6], "");
  EXPECT_EQ(resources._sfx[12], "incbin::sounds/qmxGetSword.wav");
  EXPECT_EQ(resources._dialog[0], "line 0");
  EXPECT_EQ(resources._dialog[20], "line 20");
  for (int id = 13; id < kItemCount; ++id) EXPECT_FALSE(resources._items[id]);
  EXPECT_FALSE(resources._music[0]);
}

TEST_F(ResourcesTest, SecondLoadReturnsAtOnce) {
  ResourceManager resources;
  ASSERT_EQ(resources.LoadResources(), 1);
  ResourceManager second;
  EXPECT_EQ(second.LoadResources(), 1);
  EXPECT_FALSE(second._sprites[0]) << "nothing loaded again";
}

TEST_F(ResourcesTest, MissingOrShortPicturesFailTheLoad) {
  struct Case {
    const char* name;
    std::string file;
    int width, height;  // 0: the file is removed
    bool message;
  } cases[] = {
      {"missing first sheet", coretest::SpriteFile(kSprBrem), 0, 0, true},
      {"missing last sheet", coretest::SpriteFile(kSprTolvraTrip), 0, 0, true},
      {"sheet with too few cells", coretest::SpriteFile(kSprFont), 128, 60, true},
      {"missing tileset", "graphics/S00B.png", 0, 0, false},
      {"tileset too small", "graphics/S00ADark.png", 255, 256, false},
  };
  for (const auto& c : cases) {
    coretest::RegisterResourceFixtures();
    gResourcesLoaded = 0;
    log_.clear();
    if (c.width == 0) {
      platform::UnregisterEmbeddedFile(c.file);
    } else {
      coretest::RegisterPng(c.file, c.width, c.height, 0xFF000000);
    }
    ResourceManager resources;
    EXPECT_EQ(resources.LoadResources(), 0) << c.name;
    EXPECT_EQ(gResourcesLoaded, 0) << c.name;
    EXPECT_EQ(log_, c.message ? std::vector<std::string>{"Image returned null."}
                              : std::vector<std::string>{})
        << c.name;
  }
}

TEST_F(ResourcesTest, DialogFileShorterThanTheTable) {
  static const char kShort[] = "first\nsecond";
  platform::RegisterEmbeddedFile("misc/dialog000.dia",
                                 reinterpret_cast<const unsigned char*>(kShort), sizeof kShort - 1);
  ResourceManager resources;
  resources.LoadDialog();
  EXPECT_EQ(resources._dialog[1], "second");
  EXPECT_EQ(resources._dialog[2], "");
  platform::UnregisterEmbeddedFile("misc/dialog000.dia");
  ResourceManager none;
  none.LoadDialog();
  EXPECT_EQ(none._dialog[0], "");
}

}  // namespace
