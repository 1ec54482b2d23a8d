// What the five scene-running states share: the step of their update that
// runs the scene, and their draw.
#pragma once

class State;
class Event;

enum class SceneStep {
  kIdle,      // the state may not update: nothing happened
  kStepped,   // the scene was set up and stepped
  kComplete,  // the scene had completed: the state hands over
};

// The scene's Initialize (on every update) and, while it is not complete,
// its Update.
SceneStep StepScene(State& state, Event& event);

// The draw of a scene-running state: with the warp flag at 1 the capture
// step (leaving the clear colour at magenta), then the three layers are
// replayed and emptied.
int DrawSceneState(State& state);
