// The fairies that stand in the first rooms: one that floats and answers
// (objNPCFairy), and the two still ones whose talks count toward the story
// (objNPCFairy3, objNPCFairy4). The waiting and departing fairy is in
// objects/Fairy2.h.
#pragma once

#include "objects/NPC.h"

// The height at which a fairy floats.
constexpr float kFairyFloatHeight = 2.0f;

// A two-image animation of `first` and `first` + 1, 17 updates per image.
AnimationPtr CreateFairyAnimation(int first);

// Floats 2 px above the ground with a flickering shadow; dialog 9; never counts.
class objNPCFairy : public objNPC {
 public:
  int LoadNPC() override;
  int Talk() override;
  int DrawShadow2(float xoff, float yoff) override;
};

// A fairy that always shows one image of the fairy sheet and counts its
// first talk.
class objNPCStillFairy : public objNPC {
 public:
  objNPCStillFairy(int image, int dialog) : _image(image), _dialog(dialog) {}

  int LoadNPC() override;
  int Talk() override;
  int DrawOffset(float xoff, float yoff) override;

 private:
  int _image;
  int _dialog;
};

// Image 2; dialog 13.
class objNPCFairy3 : public objNPCStillFairy {
 public:
  objNPCFairy3() : objNPCStillFairy(2, 13) {}
};

// Image 3; dialog 12.
class objNPCFairy4 : public objNPCStillFairy {
 public:
  objNPCFairy4() : objNPCStillFairy(3, 12) {}
};
