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
  // The last in-game state of the list: the newest game's, appended once
  // more when the drop began. Without one this state stays current.
  if (const auto game = gStates->Last<GameState>()) MakeStateCurrent(game);
  if (const RoomPtr room = CurrentRoomPtr()) ResumeIntroTolvraScenes(*room->_objects);
  return 0;
}

int TolvraDropBookState::Draw() { return DrawSceneState(*this); }
