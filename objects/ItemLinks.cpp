// The items' side of the calls the core makes (core/Links.h).
#include "core/Links.h"
#include "core/ResourceManager.h"
#include "objects/ItemPantsu.h"
#include "objects/ItemSword.h"

std::shared_ptr<Item> CreateItemOfId(int id) {
  if (id == kItemSword) return CreateItemSword();
  if (id == kItemPantsu) return CreateItemPantsu();
  if (id >= 0 && id < kItemPantsu) return CreateItem();
  return nullptr;
}
