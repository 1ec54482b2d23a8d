// What the hero carries in its two button slots. One object per item id
// lives in the resource tables for the whole run, so its fields carry over
// from one use to the next. An item shows an icon (and a label) on the status
// bar, tells the hero which state a use puts it in, and draws and sounds
// during that state.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/Animation.h"
#include "objects/Obj.h"
#include "platform/Image.h"

class Item : public Obj {
 public:
  Item();

  // Items are kept in no object list: neither draws nor updates by itself.
  int Draw() override;
  int Update() override;
  // Queues icon frame _ID at (x, y) and, when _property is not 0, label
  // frame _property of the label sheet at (x + 8, y), both on layer 2.
  int DrawIcon(int x, int y);
  // Clears the use flags: sound played, end of use and the charge flags.
  int Reset();
  std::shared_ptr<Obj> CreateChild();
  // One frame of the hero's use state, with its facing and swing frame.
  virtual int UpdateUse(int dir, int frame);
  // Starts a use: returns the state the hero enters.
  virtual int Use();

  int _slot = 0;
  platform::ImagePtr _hudsprite;
  platform::ImagePtr _usesprite;
  std::vector<AnimationPtr> _animation;
  int _ID = 0;
  int _property = 0;
  std::string _description;
  int _returnstate = 0;
  int _enduse = 0;
  int _soundplayed = 0;
  int _cancharge = 0;
  int _chargeforcestrafe = 0;
  int _ischarging = 0;
};

using ItemPtr = std::shared_ptr<Item>;

// A plain item: icon frame 0, no label, a use that leaves the hero's state alone.
ItemPtr CreateItem();
