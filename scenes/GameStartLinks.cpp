// The scenes' side of the game start's calls (core/Links.h): the in-game
// state's scene of the first room.
#include "core/Links.h"
#include "scenes/Event.h"
#include "scenes/GameStartEvent.h"

std::shared_ptr<Event> CreateGameStartEvent() { return std::make_shared<GameStartEvent>(); }

void InitializeEvent(Event& event) { event.Initialize(); }

void UpdateEvent(Event& event) { event.Update(); }
