/*
 * Draws the tall hero picture only while _active is set. _yview moves it down until it rests at y
 * 0.
 */
#include "scenes/objBremPanorama.h"

#include "core/ResourceManager.h"
#include "scenes/objSceneDraw.h"

int objBremPanorama::Draw() {
  if (_active == 0) return 0;
  DrawSheetDirect(SpriteSheet(kSprIntroBremPanorama), 0.0f, static_cast<float>(Trunc(_yview)), 0);
  // From -80 at 0.5 px per draw, the picture reaches 0 after 160 draws and stops.
  if (_yview < 0.0f) _yview += 0.5f;
  return 0;
}
