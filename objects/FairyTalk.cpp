#include "objects/FairyTalk.h"

#include "core/Links.h"

ObjectValues gObjectValues;

void CountFairyTalk(int& talkcount) {
  if (talkcount == 0) ++gFairyTalkCount;
  ++talkcount;
}

// --- called by the core (core/Links.h) ---

void ResetObjectValues() { gObjectValues = ObjectValues{}; }
