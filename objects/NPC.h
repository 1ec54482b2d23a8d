// The base of the characters that stand in rooms: drawn through their room,
// blocking the hero, answering when the hero talks to them.
#pragma once

#include <memory>

#include "core/Animation.h"
#include "objects/Actor.h"
#include "platform/Image.h"

class objNPC : public Actor {
 public:
  objNPC();

  int Draw() override;
  int DrawOffset(float xoff, float yoff) override;
  // Advances the character's own animation.
  int Update() override;
  // Box (0, 0, 15, 15), then the kind's LoadNPC, then marks it initialized.
  int Initialize() override;
  virtual int LoadNPC();
  virtual int Talk();
  // The shadow at the room offset, while in the air.
  virtual int DrawShadow2(float xoff, float yoff);

  int _talkcount = 0;
  int _initialized = 0;  // the character's own flag, apart from Actor's
  platform::ImagePtr _sprite;
  AnimationPtr _animation;
  int _surprised = 0;

 protected:
  // The layer a character is queued on: kLayerBehindObjects when a hero of
  // the current state stands lower on the screen, else kLayerObjects.
  int DrawLayer() const;
};

using NPCPtr = std::shared_ptr<objNPC>;

// The y every character passes when it opens a dialog; the dialog box then
// chooses its place by the heroes' position itself.
constexpr int kCharacterDialogY = 24;
