/*
 * Draws the hero's four-frame glow at his position on the top layer, but only while _active is
 * set.
 */
#include "scenes/objIntroBremGlow.h"

#include "core/LayerImage.h"
#include "core/ResourceManager.h"

objIntroBremGlow::objIntroBremGlow()
    : _sprite(SpriteSheet(kSprIntroGlow2)), _animation(CreateLoopingAnimation({0, 1, 2, 3}, 0)) {}

int objIntroBremGlow::Initialize() {
  if (_initialized == 1) return 0;
  _initialized = 1;
  return 0;
}

int objIntroBremGlow::Draw() {
  // Called on every draw, but only the first call changes anything.
  Initialize();
  // An inactive glow draws nothing, and its animation stays where it stopped.
  if (_active == 0) return 0;
  QueueLayerImage(_sprite, static_cast<float>(Trunc(_x)), static_cast<float>(Trunc(_y)),
                  _animation->GetFrame(), kLayerTop);
  _animation->Update();
  return 0;
}
