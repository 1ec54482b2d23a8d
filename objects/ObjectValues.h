// The game-wide values of the objects: the fairy talk counter, how many of
// the three counting fairies the hero has spoken to. It lives for the whole
// run; a later game starts with the count already reached.
#pragma once

// The values, each with its start-of-program value; ResetObjectValues
// (core/Links.h) puts them back by assigning a fresh ObjectValues.
struct ObjectValues {
  int fairyTalkCount = 0;
};

extern ObjectValues gObjectValues;

// The names the game reads and writes the values by.
inline int& gFairyTalkCount = gObjectValues.fairyTalkCount;
