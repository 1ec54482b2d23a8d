// The base of every game state: flags, a frame counter, the state's own
// object list, its running scene, the building blocks of an update, a
// default draw and the hero-status hooks called on whatever state is current.
#pragma once

#include <memory>
#include <string_view>

#include "core/Object.h"

class Event;  // a running scene

// The pickups that RainGlimms drops, in the order it drops them; the kinds
// of RainPickup.
enum RainedPickup : int { kRainedGiantHeart = 0, kRainedRedGlimm = 1, kRainedGreenGlimm = 2 };

class State : public Object {
 public:
  State();
  ~State() override;

  // The class's own name ("State", "GameState", "IntroState", ...), as the
  // runner's trace shows it. Every state class names itself.
  virtual std::string_view ClassName() const { return "State"; }

  virtual int Initialize();
  int UpdateFrames();
  // Walks _objects: each Obj whose _remove is 1 is dropped, every other Obj updated.
  int UpdateActors();
  int UpdateDialog();  // the dialog box's Update
  int UpdateMisc();    // the camera's Update
  int GameLoop();
  virtual int Update();
  virtual int Draw();
  int DrawObjects();
  int EmptyObjects();
  int EmptyPickups();
  int RestoreObjects();

  // Hero-status hooks: nothing in a plain state.
  virtual int CastStatusToHero();
  virtual int AddHeroHearts();
  virtual int AddHeroGlimms(int amount);
  virtual int AddHeroMaxHeart();
  // Drops a giant heart, a red and a green Glimm at random places into the current room.
  virtual int RainGlimms();
  virtual int ShiftMap(int direction);

  // The capture step of a distortion frame (run by the drawing states while
  // the warp flag is 1, before their final layer replay). With
  // restoreClearColor the stored clear colour is applied afterwards.
  static void CaptureStep(bool restoreClearColor);

  int _active = 0;
  int _canupdate = 1;
  int _updated = 0;
  int _candraw = 1;
  int _framesforupdate = 1;
  int _framescount = 0;
  ObjectListPtr _objects;
  ObjectListPtr _prevobjects;
  // The scene the state runs: the in-game state's (set by the game start),
  // or the one a scene-running state creates with itself; empty in a plain
  // state.
  std::shared_ptr<Event> _event;
  int _initialized = 0;
};

using StatePtr = std::shared_ptr<State>;

// What else making a state current does, besides replacing the current-state
// reference (each switch of the game asks for its own mix).
struct StateEntry {
  bool active = false;       // its _active := 1
  bool appended = false;     // it is appended to the list of states
  bool initialized = false;  // its Initialize runs, then _active := 1 and _candraw := 1
};

// Makes `state` the current state (the state it replaces is dropped unless
// something else holds it), then does what `entry` asks, in the order of the
// fields. The frame loop draws the new state in the same pass, before it is
// first updated.
void MakeStateCurrent(StatePtr state, StateEntry entry = {});
