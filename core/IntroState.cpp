/*
 * Shows the start prompt on layer 2, then replays and empties every layer each draw; the Start key
 * begins a new game through the game manager even while updating is off.
 */
#include "core/IntroState.h"

#include "core/GameManager.h"
#include "core/Globals.h"
#include "core/ImageManager.h"
#include "core/LayerImage.h"
#include "core/ResourceManager.h"
#include "platform/Keyboard.h"

namespace {
constexpr float kPromptX = 36.0f;
constexpr float kPromptY = 116.0f;
}  // namespace

int IntroState::Update() {
  if (_canupdate != 0) UpdateFrames();
  if (platform::KeyHit(gKeys.start) != 0 && gGameManager) gGameManager->BeginGame();
  return 0;
}

int IntroState::Draw() {
  if (_candraw == 0) return 0;
  if (gResources && gResources->_sprites[kSprPressStart]) {
    QueueLayerImage(gResources->_sprites[kSprPressStart], kPromptX, kPromptY, 0, 2);
  }
  if (gImageManager) gImageManager->DrawLayerImages(1);
  return 0;
}
