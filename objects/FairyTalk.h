// The fairy talk counter: how many of the three counting fairies the hero
// has spoken to. It lives for the whole run; a later game starts with the
// count already reached.
#pragma once

// The game-wide values of the objects, each with its start-of-program value;
// ResetObjectValues (core/Links.h) puts them back by assigning a fresh
// ObjectValues.
struct ObjectValues {
  int fairyTalkCount = 0;
};

extern ObjectValues gObjectValues;

inline int& gFairyTalkCount = gObjectValues.fairyTalkCount;

// A counting fairy's talk: counts it when this is its first talk
// (`talkcount` 0), then counts the talk itself in `talkcount`.
void CountFairyTalk(int& talkcount);
