// The start-up sequence in-process: the singletons it leaves behind, and the
// fatal error (exit status 255) when a sprite sheet or tileset is missing.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "CoreTestSupport.h"
#include "core/DataManager.h"
#include "core/GameMain.h"
#include "core/GameManager.h"
#include "core/Globals.h"
#include "core/ImageManager.h"
#include "core/ResourceManager.h"
#include "core/State.h"
#include "dialog/DialogValues.h"
#include "effects/EffectsValues.h"
#include "objects/ObjectValues.h"
#include "platform/Display.h"
#include "platform/Embedded.h"
#include "platform/Fatal.h"
#include "platform/Graphics.h"
#include "platform/Startup.h"
#include "scenes/SceneValues.h"
#include "support/ResetGuards.h"
#include "world/WorldValues.h"

namespace {

// Runs the start-up and the resource load through the platform's program
// runner with the fixture assets, minus `missing` when given, and with
// `broken` (when given) holding the first half of its picture.
int RunStartUp(const std::string& missing, std::string& standardError, const std::string& broken = "") {
  coretest::StartHeadless();
  ResetGameValues();
  testing::internal::CaptureStderr();
  const int status = platform::RunProgram([&missing, &broken] {
    coretest::RegisterResourceFixtures();
    if (!missing.empty()) platform::UnregisterEmbeddedFile(missing);
    if (!broken.empty()) {
      const platform::EmbeddedFile* file = platform::FindEmbeddedFile(broken);
      platform::RegisterEmbeddedFile(broken, file->data, file->size / 2);
    }
    StartUp();
    LoadResourcesOrAbort();
    return 0;
  });
  standardError = testing::internal::GetCapturedStderr();
  return status;
}

// Start-up registers the embedded files and the tests their fixtures on
// top: the table is empty again after each test.
class StartUp : public ::testing::Test {
 private:
  const testsupport::EmbeddedFilesReset files_;
};

// The fatal error follows one line that names the picture and says why.
TEST_F(StartUp, MissingSheetOrTilesetStopsTheProgram) {
  for (const std::string& missing :
       {coretest::SpriteFile(kSprBrem), coretest::SpriteFile(kSprSurprise),
        std::string("graphics/S00A.png")}) {
    std::string err;
    EXPECT_EQ(RunStartUp(missing, err), 255) << missing;
    EXPECT_EQ(err, "LoadPixelBufferPNG: incbin::" + missing +
                       ": cannot be opened (no embedded file of that name)\n Error Loading Resources. Aborting Game.\n")
        << missing;
  }
  std::string err;
  EXPECT_EQ(RunStartUp("", err, "graphics/S00B.png"), 255);
  const std::string line = "LoadPixelBufferPNG: incbin::graphics/S00B.png: ";
  const std::string fatal = "\n Error Loading Resources. Aborting Game.\n";
  EXPECT_EQ(err.substr(0, line.size()), line) << err;
  EXPECT_GT(err.size(), line.size() + fatal.size()) << err;
  EXPECT_EQ(err.substr(err.size() - std::min(err.size(), fatal.size())), fatal) << err;
  EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 2) << err;
  ResetGameValues();
}

TEST_F(StartUp, LeavesTheSingletonsAndTheWindowReady) {
  std::string err;
  ASSERT_EQ(RunStartUp("", err), 0) << err;
  EXPECT_TRUE(err.empty());
  ASSERT_TRUE(gImageManager);
  EXPECT_EQ(CountObjects(gImageManager->_layerlist), 3);
  ASSERT_TRUE(gResources);
  EXPECT_TRUE(gResources->_sprites[0]);
  EXPECT_EQ(gResourcesLoaded, 1);
  EXPECT_EQ(gStates->Count(), 0);
  ASSERT_TRUE(gCurrentState);
  EXPECT_EQ(gCurrentState->ClassName(), "State");
  EXPECT_TRUE(gStoryMusicChannel);
  EXPECT_TRUE(gDataManager);
  EXPECT_TRUE(gGameManager);
  ASSERT_TRUE(gScaleTarget);
  EXPECT_EQ(gScaleTarget->Width(), 321);
  EXPECT_EQ(gScaleTarget->Height(), 289);
  EXPECT_FALSE(gCaptures[0]);
  EXPECT_FALSE(gCurrentTileset) << "taken before the tilesets were loaded";
  EXPECT_EQ(gAppTitle, "Varnholt");
  ResetGameValues();
}

// The one reset that start-up begins with reaches the values of every part:
// each is moved off its start and must be back after it, and the singletons
// of every part are empty again.
TEST_F(StartUp, ResetGameValuesPutsTheValuesOfEveryPartBack) {
  CreateSingletons();
  CreateManagers();
  gEffects = 0;
  gZoomX = gZoomY = 4;
  gKeys.a = 0;
  gMarkerFile = 1;
  gAppTitle = "Varnholt (Zoomed 4x)";
  gFade = 0.5f;
  gStates->AddLast(std::make_shared<State>());
  gResourcesLoaded = 1;
  gCurrentRoom = 194;
  gWarpFlag = 1;
  gTargetRoom = 195;
  gScrollFlag = 1;
  gStartDelay = 8;
  gTileAnimCounter = 2.0f;
  gTileAnimStep = 1.0f;
  gWarpRequest = 1;
  gWarpState = 2;
  gTargetMap = 3;
  gMessageSpeed = 6;
  gDialogOpen = 1;
  gFairyTalkCount = 3;
  gSkipToTitle = 1;
  gSoftwareScaling = 1;

  ResetGameValues();

  EXPECT_EQ(gEffects, 1);
  EXPECT_EQ(gZoomX, 1);
  EXPECT_EQ(gZoomY, 1);
  EXPECT_EQ(gKeys.a, 65);
  EXPECT_EQ(gMarkerFile, 0);
  EXPECT_EQ(gAppTitle, "Varnholt");
  EXPECT_EQ(gFade, 0.0f);
  ASSERT_TRUE(gStates);
  EXPECT_EQ(gStates->Count(), 0);
  EXPECT_EQ(gResourcesLoaded, 0);
  EXPECT_EQ(gCurrentRoom, 0);
  EXPECT_EQ(gWarpFlag, 0);
  EXPECT_EQ(gTargetRoom, 0);
  EXPECT_EQ(gScrollFlag, 0);
  EXPECT_EQ(gStartDelay, 0);
  EXPECT_EQ(gTileAnimCounter, 0.0f);
  EXPECT_EQ(gTileAnimStep, 0.05f);
  EXPECT_EQ(gWarpRequest, 0);
  EXPECT_EQ(gWarpState, 0);
  EXPECT_EQ(gTargetMap, 0);
  EXPECT_EQ(gMessageSpeed, 3);
  EXPECT_EQ(gDialogOpen, 0);
  EXPECT_EQ(gFairyTalkCount, 0);
  EXPECT_EQ(gSkipToTitle, 0);
  EXPECT_EQ(gSoftwareScaling, 0);
  EXPECT_FALSE(gImageManager);
  EXPECT_FALSE(gResources);
  EXPECT_FALSE(gCurrentState);
  EXPECT_FALSE(gStoryMusicChannel);
  EXPECT_FALSE(gDataManager);
  EXPECT_FALSE(gGameManager);
  EXPECT_FALSE(gScaleTarget);
  EXPECT_FALSE(gCamera);
  EXPECT_FALSE(gCurrentMap);
  EXPECT_FALSE(gDialog);
  EXPECT_FALSE(gSinScreen);
  EXPECT_FALSE(gScaleTwoX);
}

}  // namespace
