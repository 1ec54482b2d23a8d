// What the five scene-running states share: the step of their update that
// runs the scene, and their draw.
#pragma once

class State;

enum class SceneStep {
  kIdle,      // the state may not update: nothing happened
  kStepped,   // the scene was set up and stepped
  kComplete,  // the scene had completed: the state hands over
};

// The Initialize of the state's scene (_event) on every update and, while the
// scene is not complete, its Update.
SceneStep StepScene(State& state);

// The draw of a scene-running state: with the warp flag at 1 the capture
// step (leaving the clear colour at magenta), then the three layers are
// replayed and emptied.
int DrawSceneState(State& state);
