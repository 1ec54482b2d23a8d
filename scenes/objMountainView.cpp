/*
 * Draws the night view straight to the screen while active, back to front: sky, moon, clouds,
 * rider and backdrop.
 */
#include "scenes/objMountainView.h"

#include "core/Globals.h"
#include "core/ResourceManager.h"
#include "platform/Graphics.h"
#include "scenes/objSceneDraw.h"

objMountainView::objMountainView() : _bremhorse(std::make_shared<objBremHorse>()) {}

int objMountainView::Draw() {
  if (_active == 0) return 0;
  // The rider is placed before it draws, 128 below the backdrop's top.
  _bremhorse->Obj::_y = 128.0f + _yview;
  platform::SetColor(17, 0, 38);
  platform::DrawRect(0.0f, 0.0f, static_cast<float>(kScreenWidth),
                     static_cast<float>(kScreenHeight));
  platform::SetColor(255, 255, 255);
  // Farther layers move less. At _yview -64, the moon is at 16, the clouds at -32 and the backdrop
  // at -64.
  DrawSheetDirect(SpriteSheet(kSprIntroMoon), 52.0f, static_cast<float>(Trunc(_yview / 8.0f) + 24),
                  0);
  DrawSheetDirect(SpriteSheet(kSprIntroBackClouds), 0.0f,
                  static_cast<float>(Trunc(_yview / 4.0f) - 16), 0);
  _bremhorse->Draw();
  DrawSheetDirect(SpriteSheet(kSprIntroBack), 0.0f, static_cast<float>(Trunc(_yview)), 0);
  return 0;
}
