// The calls from the core into the parts of the game built on top of it
// (world, dialog box, objects and status bar, scenes, screen effects). The
// start-up, the frame loop and the states reach those parts through these
// functions and core/RunnerHooks.h and include none of their headers
// (scripts/check-includes holds it). Each is defined at the end of the source file of the class it
// works on (world/Camera.cpp, objects/HeroStatus.cpp, ...), under the heading
// "called by the core".
#pragma once

#include <memory>

#include "core/Object.h"
#include "platform/PixelBuffer.h"

class State;
class GameState;
class HeroStatusManager;
class Event;
class Item;
class actBrem;

// --- start-up singletons ----------------------------------------------------
// Each sets a game-wide reference of its part's values: gScaleTwoX and
// gSinScreen (effects/EffectsValues.h), gCamera and gCurrentMap
// (world/WorldValues.h), gDialog (dialog/DialogValues.h).
void CreateScaleTwoX();
void CreateCamera();
void CreateSinScreen();
void CreateMap();  // gCurrentMap := a new, empty map (also used by Intro)
void CreateDialogBox();

// --- start values (called by ResetGameValues) ---------------------------------
// Each puts the game-wide values of its part back to their start-of-program
// values:
void ResetWorldValues();    // world/WorldValues.h: camera, map, scroll, warp, tile animation
void ResetDialogValues();   // dialog/DialogValues.h: box, message speed, dialog-open flag
void ResetObjectValues();   // objects/ObjectValues.h: the fairy talk counter
void ResetSceneValues();    // scenes/SceneValues.h: the skip-to-title flag
void ResetEffectsValues();  // effects/EffectsValues.h: both processors, software-scaling switch

// --- the opening and the game start -----------------------------------------
// The first opening part's state (not yet made current).
std::shared_ptr<State> CreateIntroState();
// Creates the hero at its start (64, 64, facing down, initialized) and
// appends it to the state's objects.
void AddHeroAtStart(GameState& state);
// Map 2: _mapid := 2 and the map's Initialize.
void InitializeStartMap();
// Loads a room of the current map over the room files' whole grid (Map::LoadRoom).
void LoadStartRoom(int room);
// A new GameStartEvent (not yet initialized).
std::shared_ptr<Event> CreateGameStartEvent();
// The scene's Initialize.
void InitializeEvent(Event& event);

// --- the file select -------------------------------------------------------------
// A new hero, not yet initialized.
std::shared_ptr<actBrem> CreateHeroObject();
// PoseHero: walking at (x, y), its key reader off.
void PoseWalkingHero(actBrem& hero, float x, float y);
// The hero's state := walking, its facing := down.
void KeepHeroWalkingDown(actBrem& hero);
// Advances the animation the hero shows and draws it: he walks in place,
// his own Update never running.
void DrawHeroWalkingInPlace(actBrem& hero);
// The message speed of the dialog box (gMessageSpeed).
void SetMessageSpeed(int speed);
// A new BeginGameState (not yet initialized).
std::shared_ptr<State> CreateBeginGameState();

// --- states -------------------------------------------------------------------
std::shared_ptr<HeroStatusManager> CreateHeroStatus();
void UpdateHeroStatus(HeroStatusManager& status);
void DrawHeroStatus(HeroStatusManager& status);
// The status's item slots 0 and 1 (the A and B items).
void SetStatusInventory(HeroStatusManager& status, int slotA, int slotB);
int StatusInventory(const HeroStatusManager& status, int slot);
void AddStatusHearts(HeroStatusManager& status, float hearts);
void AddStatusGlimms(HeroStatusManager& status, int amount);
void AddStatusMaxHeart(HeroStatusManager& status);  // +1 container, hearts refilled

// Sets _Abuttonslot and _Bbuttonslot of every actBrem of the list.
void SetHeroSlots(ObjectList& objects, int slotA, int slotB);
// For every Obj of the list: drop it when its _remove is 1, else Update it.
void UpdateObjs(ObjectList& objects);
// Draw every Obj of the list.
void DrawObjs(ObjectList& objects);
// Removes every Pickup of the list.
void RemovePickups(ObjectList& objects);
void UpdateEvent(Event& event);

void UpdateCamera();
// Outlines the camera's view box (its _boundary at its _x, _y).
void DrawCameraBoundary();
void UpdateDialogBox();
// Draw of the current room (the current map's room at the current room number).
void DrawCurrentRoom();
// Creates a rained pickup of `kind` (a RainedPickup, core/State.h) at (x, y),
// height 2, at the front of the current room's objects.
void RainPickup(int kind, int x, int y);

// --- resource tables ------------------------------------------------------------
// The item of an id (0, 2-11 plain items, 1 the sword, 12 the currency-rain
// item), or nullptr.
std::shared_ptr<Item> CreateItemOfId(int id);

// --- screen effects -----------------------------------------------------------------
void SinScreenInitialize();
bool SinScreenActive();
bool SinScreenDrawHud();
// The distorted picture of `input` (the processor's Process).
platform::PixelBufferPtr SinScreenProcess(const platform::PixelBufferPtr& input);
