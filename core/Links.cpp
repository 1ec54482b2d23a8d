// Each function forwards to the part that provides it; until that part
// exists it does nothing or returns an empty value.
#include "core/Links.h"

#include "core/Globals.h"
#include "core/IntroState.h"

void CreateScaleTwoX() {}
void CreateCamera() {}
void CreateSinScreen() {}
void CreateMap() {}
void CreateDialogBox() {}

std::shared_ptr<State> CreateIntroState() { return std::make_shared<IntroState>(); }
void AddHeroAtStart(GameState& state) { (void)state; }
void InitializeStartMap() {}
void LoadStartRoom(int room) { (void)room; }
std::shared_ptr<Event> CreateGameStartEvent() { return nullptr; }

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

void SetHeroSlots(ObjectList& objects, int slotA, int slotB) {
  (void)objects;
  (void)slotA;
  (void)slotB;
}
void UpdateObjs(ObjectList& objects) { (void)objects; }
void DrawObjs(ObjectList& objects) { (void)objects; }
void RemovePickups(ObjectList& objects) { (void)objects; }
void UpdateEvent(Event& event) { (void)event; }

void UpdateCamera() {}
void DrawCameraBoundary() {}
void UpdateDialogBox() {}
void DrawCurrentRoom() {}
void RainPickup(int kind, int x, int y) {
  (void)kind;
  (void)x;
  (void)y;
}

std::shared_ptr<Item> CreateItemOfId(int id) {
  (void)id;
  return nullptr;
}

void SinScreenInitialize() {}
bool SinScreenActive() { return false; }
bool SinScreenDrawHud() { return false; }
platform::PixelBufferPtr SinScreenProcess(const platform::PixelBufferPtr& input) { return input; }
