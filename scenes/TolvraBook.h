// The book that Tolvra drops, flying off from her feet in a short arc. Her
// scene creates it with itself, starts it at her position and removes it
// from the room six frames later.
#pragma once

#include "objects/NPC.h"

// The book's image on Tolvra's sprite sheet, flying or lying on the ground.
constexpr int kTolvraBookImage = 9;

class objIntroTolvraBook : public objNPC {
 public:
  int DrawOffset(float xoff, float yoff) override;
  // While started: the arc rises less each update, the book moves 0.5 px right.
  int Update() override;
  int LoadNPC() override;

  float _gravity = -1.0f;  // the vertical speed term of the arc
};
