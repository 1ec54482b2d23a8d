// The calls of core/Links.h that no part provides yet: each does nothing or
// returns an empty value. A part that provides one defines it in its own
// folder (world/WorldLinks.cpp, objects/ObjectLinks.cpp, ...) and its
// stand-in here is removed.
#include "core/Links.h"

#include "core/Globals.h"
#include "core/IntroState.h"

void CreateDialogBox() {}

std::shared_ptr<State> CreateIntroState() { return std::make_shared<IntroState>(); }
std::shared_ptr<Event> CreateGameStartEvent() { return nullptr; }
void InitializeEvent(Event& event) { (void)event; }

std::shared_ptr<HeroStatusManager> CreateHeroStatus() { return nullptr; }
void UpdateHeroStatus(HeroStatusManager& status) { (void)status; }
void DrawHeroStatus(HeroStatusManager& status) { (void)status; }
void SetStatusInventory(HeroStatusManager& status, int slotA, int slotB) {
  (void)status;
  (void)slotA;
  (void)slotB;
}
int StatusInventory(const HeroStatusManager& status, int slot) {
  (void)status;
  (void)slot;
  return 0;
}
void AddStatusHearts(HeroStatusManager& status, float hearts) {
  (void)status;
  (void)hearts;
}
void AddStatusGlimms(HeroStatusManager& status, int amount) {
  (void)status;
  (void)amount;
}
void AddStatusMaxHeart(HeroStatusManager& status) { (void)status; }

void UpdateEvent(Event& event) { (void)event; }

void UpdateDialogBox() {}
void RainPickup(int kind, int x, int y) {
  (void)kind;
  (void)x;
  (void)y;
}

std::shared_ptr<Item> CreateItemOfId(int id) {
  (void)id;
  return nullptr;
}
