/*
 * Holds the base item. It takes its icon sheet on construction, queues its icon and optional label
 * frame on the top layer, clears its use flags on Reset, and on Use returns _returnstate without
 * other effects. CreateItemOfId picks the sword, the currency-rain item or a plain item by id.
 */
#include "objects/Item.h"

#include "core/LayerImage.h"
#include "core/Links.h"
#include "core/ResourceManager.h"
#include "objects/ItemPantsu.h"
#include "objects/ItemSword.h"

Item::Item() {
  _hudsprite = SpriteSheet(kSprItems);
}

int Item::Draw() { return 0; }

int Item::Update() { return 0; }

int Item::DrawIcon(int x, int y) {
  const float fx = static_cast<float>(x);
  const float fy = static_cast<float>(y);
  QueueLayerImage(_hudsprite, fx, fy, _ID, kLayerTop);
  if (_property != 0) {
    QueueLayerImage(SpriteSheet(kSprItemProperties), fx + 8.0f, fy, _property, kLayerTop);
  }
  return 0;
}

int Item::Reset() {
  _soundplayed = 0;
  _enduse = 0;
  _cancharge = 0;
  _chargeforcestrafe = 0;
  _ischarging = 0;
  return 0;
}

std::shared_ptr<Obj> Item::CreateChild() { return nullptr; }

int Item::UpdateUse(int dir, int frame) {
  (void)dir;
  (void)frame;
  return 0;
}

int Item::Use() { return _returnstate; }

ItemPtr CreateItem() { return std::make_shared<Item>(); }

// --- called by the core (core/Links.h) ---

std::shared_ptr<Item> CreateItemOfId(int id) {
  if (id == kItemSword) return CreateItemSword();
  if (id == kItemPantsu) return CreateItemPantsu();
  // Ids from 0 below kItemPantsu that are not the sword get a plain item; any other id gives null.
  if (id >= 0 && id < kItemPantsu) return CreateItem();
  return nullptr;
}
