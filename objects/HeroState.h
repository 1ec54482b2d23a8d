// The hero's states and facings, which the items name as well: an item's use
// puts the hero into a state.
#pragma once

// Hero states (multiples of 4: the animation shown is entry state + facing).
enum HeroState : int {
  kHeroStand = 0,
  kHeroWalk = 4,
  kHeroUseWeapon = 12,
  kHeroSpin = 20,
  kHeroHoldUp = 28,
  kHeroPush = 32,
  kHeroFall = 36,
  kHeroFloat = 40,
};

// Facing directions; also the probe codes 0 to 3.
enum Direction : int { kUp = 0, kRight = 1, kDown = 2, kLeft = 3 };
