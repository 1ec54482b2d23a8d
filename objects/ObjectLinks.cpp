// The objects' side of the calls the core makes (core/Links.h).
#include "core/GameState.h"
#include "core/Links.h"
#include "objects/Brem.h"
#include "objects/Pickup.h"

// The hero goes to the end of the state's objects, after whatever is already there.
void AddHeroAtStart(GameState& state) { state._objects->AddLast(CreateHeroAtStart()); }

void SetHeroSlots(ObjectList& objects, int slotA, int slotB) {
  // Every actBrem in the list gets the same A and B button slots.
  objects.ForEach<actBrem>([slotA, slotB](const std::shared_ptr<actBrem>& hero) {
    hero->_Abuttonslot = slotA;
    hero->_Bbuttonslot = slotB;
  });
}

void UpdateObjs(ObjectList& objects) {
  objects.ForEach<Obj>([&objects](const std::shared_ptr<Obj>& object) {
    // An object flagged for removal leaves the list during this walk and is not updated on that
    // pass.
    if (object->_remove == 1) {
      objects.Remove(object);
    } else {
      object->Update();
    }
  });
}

void DrawObjs(ObjectList& objects) {
  objects.ForEach<Obj>([](const std::shared_ptr<Obj>& object) { object->Draw(); });
}

void RemovePickups(ObjectList& objects) {
  for (const auto& pickup : objects.All<Pickup>()) objects.Remove(pickup);
}
