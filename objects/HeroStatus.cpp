/*
 * Keeps the hero's hearts, containers and currency in range each update and draws the status bar.
 * The bar is a background rectangle in the clear colour, three bar pieces and a mark, then the
 * hearts, the rolling three-digit counter and the two slot icons, all queued on the top layer at
 * the camera's status-bar y. The free functions at the end give the core creation, update,
 * drawing, slot access and rewards on a HeroStatusManager.
 */
#include "objects/HeroStatus.h"

#include <algorithm>
#include <string>

#include "core/FontText.h"
#include "core/Globals.h"
#include "core/LayerImage.h"
#include "core/Links.h"
#include "core/ResourceManager.h"
#include "objects/Item.h"
#include "platform/Graphics.h"
#include "world/Camera.h"
#include "world/WorldValues.h"

int HeroStatusManager::Update() {
  if (_hearts > static_cast<float>(_maxhearts)) _hearts = static_cast<float>(_maxhearts);
  // The hearts follow a lowered container count in the next frame's step.
  if (_maxhearts > kMostHearts) _maxhearts = kMostHearts;
  if (_glimms > _maxglimms) _glimms = _maxglimms;
  const float real = static_cast<float>(_glimms);
  // The shown count moves 0.5 per update, so going from 0 to 3 takes six updates, each playing the
  // pickup sound.
  if (real > _drawnglimms) {
    PlaySfx(kSfxGlimmGet);
    _drawnglimms += 0.5f;
  } else if (real < _drawnglimms) {
    _drawnglimms -= 0.5f;
  }
  return 0;
}

int HeroStatusManager::Draw() {
  _ypos = gCamera->_hudy;
  platform::SetOrigin(0.0f, 0.0f);
  DrawHud();
  return 0;
}

int HeroStatusManager::DrawHud() {
  const float y = static_cast<float>(_ypos);
  int r = 0;
  int g = 0;
  int b = 0;
  // The background takes the screen's clear colour, and the colour is reset to white before the
  // images are queued.
  platform::GetClearColor(r, g, b);
  platform::SetColor(r, g, b);
  QueueLayerRect(0.0f, y, 160.0f, 16.0f, kLayerTop);
  platform::SetColor(255, 255, 255);
  const platform::ImagePtr bar = SpriteSheet(kSprHudBar);
  QueueLayerImage(bar, 0.0f, y, 1, kLayerTop);
  QueueLayerImage(bar, 32.0f, y, 0, kLayerTop);
  QueueLayerImage(bar, 64.0f, y, 2, kLayerTop);
  QueueLayerImage(SpriteSheet(kSprHudMark), 72.0f, y, 0, kLayerTop);
  DrawHearts();
  DrawGlimms();
  DrawInventory();
  return 0;
}

int HeroStatusManager::DrawHearts() {
  const platform::ImagePtr hearts = SpriteSheet(kSprHudHearts);
  float r = _hearts;
  float x = 96.0f;
  float row = 0.0f;
  // Eight containers per row, the ninth starting a row 8 pixels lower; 2.5 hearts in 4 containers
  // gives frames 4, 4, 2 and 0.
  for (int i = 1; i <= _maxhearts; ++i) {
    // Frame 0 an empty container, 1 to 3 quarters, 4 a full heart.
    const int frame = static_cast<int>(std::min(4.0f, r * 4.0f));
    QueueLayerImage(hearts, x, static_cast<float>(_ypos) + row, frame, kLayerTop);
    x += 8.0f;
    r = std::max(r - 1.0f, 0.0f);
    if (i % 8 == 0) {
      x = 96.0f;
      row += 8.0f;
    }
  }
  return 0;
}

int HeroStatusManager::DrawGlimms() {
  // Padded with zeros to three digits, so 7 shows as 007.
  const std::string digits = std::to_string(static_cast<int>(_drawnglimms));
  const std::string text =
      digits.size() < 3 ? std::string(3 - digits.size(), '0') + digits : digits;
  DrawFontText(text, 72.0f, static_cast<float>(_ypos) + 8.0f, kSprInvNum);
  return 0;
}

int HeroStatusManager::DrawInventory() {
  // Slot value 0 draws nothing, nor does an id for which ItemOfId gives no item.
  if (_inventory[0] != 0) {
    if (const ItemPtr item = ItemOfId(_inventory[0])) item->DrawIcon(8, _ypos);
  }
  if (_inventory[1] != 0) {
    if (const ItemPtr item = ItemOfId(_inventory[1])) item->DrawIcon(40, _ypos);
  }
  return 0;
}

// --- called by the core (core/Links.h) ---

std::shared_ptr<HeroStatusManager> CreateHeroStatus() {
  return std::make_shared<HeroStatusManager>();
}

void UpdateHeroStatus(HeroStatusManager& status) { status.Update(); }

void DrawHeroStatus(HeroStatusManager& status) { status.Draw(); }

void SetStatusInventory(HeroStatusManager& status, int slotA, int slotB) {
  status._inventory[0] = slotA;
  status._inventory[1] = slotB;
}

int StatusInventory(const HeroStatusManager& status, int slot) {
  // A slot outside the array reads as 0.
  if (slot < 0 || slot >= static_cast<int>(status._inventory.size())) return 0;
  return status._inventory[static_cast<size_t>(slot)];
}

void AddStatusHearts(HeroStatusManager& status, float hearts) { status._hearts += hearts; }

void AddStatusGlimms(HeroStatusManager& status, int amount) { status._glimms += amount; }

// Refills the hearts to the new container count.
void AddStatusMaxHeart(HeroStatusManager& status) {
  ++status._maxhearts;
  status._hearts = static_cast<float>(status._maxhearts);
}
