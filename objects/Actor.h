// An object with a name, an active flag, its own key reader, held-frame
// counters of the six game buttons, a sprite sheet with an animation table
// indexed by state plus facing, a tint, an overlay, and queries against the
// tiles and characters of the current room.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/Animation.h"
#include "core/Color.h"
#include "objects/ActorControl.h"
#include "objects/Obj.h"
#include "objects/Overlay.h"

class Actor : public Obj {
 public:
  Actor();

  int Draw() override;
  int Update() override;
  // The hook Draw calls between the shadow and the frame.
  virtual int DrawStatus();
  int ConvToDummy();
  // Writes the animation table to "<name>_anim.ani" through the record writer.
  int ExportAnimations();
  virtual int Initialize();
  // The actor's collision box at its place, moved by (dx, dy)
  // (_boundary.PlacedAt(_x, _y, dx, dy)).
  PixelRect PlacedBox(int dx = 0, int dy = 0) const;
  // The collision code under the actor's box moved by (dx, dy): the first
  // overlapping tile code that is neither 0 nor one of the four ignored
  // codes, 256 for any overlapping character, or 0. Nothing in room 0.
  int GetCollision(int dx, int dy, int ignore1, int ignore2, int ignore3, int ignore4);
  // Makes the first character overlapping the moved box talk: 1, else 0.
  int GetNPCDialog(int dx, int dy);
  // 1 while _state is unchanged since the last call; 0 on the first call
  // after a change (the new animation is rewound to its start frame).
  int ValidateState();
  int GetInput();
  // Removes the actor from the current state's object list.
  int Destroy();
  // The animation the actor shows: entry _state + _dir of the table, or
  // nullptr when the table has no such entry.
  Animation* ShownAnimation() const { return AnimationAt(_state + _dir); }

  std::string _objname;
  int _active = 0;
  int _initialized = 0;
  std::shared_ptr<ActorControl> _input;
  int _rightpressed = 0;
  int _leftpressed = 0;
  int _uppressed = 0;
  int _downpressed = 0;
  int _apressed = 0;
  int _bpressed = 0;
  float _xspeed = 0.0f;
  float _yspeed = 0.0f;
  float _zspeed = 0.0f;
  platform::ImagePtr _image;
  int _drawwidth = 16;
  int _drawheight = 16;
  std::vector<AnimationPtr> _animation;
  Color _color;
  OverlayPtr _overlay;
  int _hp = 0;
  int _damage = 0;
  int _status = 0;
  int _attribute = 0;
  int _state = 0;
  int _stateframes = 0;
  int _prevstate = 0;
  int _dir = 0;

 protected:
  // The animation at `index`, or nullptr when the table has no such entry.
  Animation* AnimationAt(int index) const;
};

using ActorPtr = std::shared_ptr<Actor>;

// Clear / set the active flag of every Actor in the current state's object list.
int DeactivateActors();
int ActivateActors();
