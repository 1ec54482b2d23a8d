// The status bar's side of the calls the core makes (core/Links.h).
#include "core/Links.h"
#include "objects/HeroStatus.h"

std::shared_ptr<HeroStatusManager> CreateHeroStatus() {
  return std::make_shared<HeroStatusManager>();
}

void UpdateHeroStatus(HeroStatusManager& status) { status.Update(); }

void DrawHeroStatus(HeroStatusManager& status) { status.Draw(); }

// Only the two button slots are set; the rest of the array is left as it is.
void SetStatusInventory(HeroStatusManager& status, int slotA, int slotB) {
  status._inventory[0] = slotA;
  status._inventory[1] = slotB;
}

// A slot outside the array reads as 0.
int StatusInventory(const HeroStatusManager& status, int slot) {
  if (slot < 0 || slot >= static_cast<int>(status._inventory.size())) return 0;
  return status._inventory[static_cast<size_t>(slot)];
}

// Not clamped here; the next Update cuts hearts back to the container count.
void AddStatusHearts(HeroStatusManager& status, float hearts) { status._hearts += hearts; }

void AddStatusGlimms(HeroStatusManager& status, int amount) { status._glimms += amount; }

// Adds one container and fills all hearts; a count above 16 is cut back in the next Update.
void AddStatusMaxHeart(HeroStatusManager& status) {
  ++status._maxhearts;
  status._hearts = static_cast<float>(status._maxhearts);
}
