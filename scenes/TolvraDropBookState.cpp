#include "scenes/TolvraDropBookState.h"

#include "core/GameState.h"
#include "core/Globals.h"
#include "scenes/Event.h"
#include "scenes/TolvraDropBookEvent.h"
#include "scenes/SceneState.h"
#include "scenes/TolvraActor.h"
#include "world/Map.h"

TolvraDropBookState::TolvraDropBookState() { _event = std::make_shared<TolvraDropBookEvent>(); }

TolvraDropBookState::~TolvraDropBookState() = default;

int TolvraDropBookState::Update() {
  if (StepScene(*this) != SceneStep::kComplete) return 0;
  // Each in-game state of the list becomes current in turn: the last one
  // (the newest game's, appended once more when the drop began) ends current.
  gStates->ForEach<GameState>(
      [](const std::shared_ptr<GameState>& state) { gCurrentState = state; });
  if (const RoomPtr room = CurrentRoomPtr()) ResumeIntroTolvraScenes(*room->_objects);
  return 0;
}

int TolvraDropBookState::Draw() { return DrawSceneState(*this); }
