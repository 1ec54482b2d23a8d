// The counting fairies' talk, counted in the fairy talk counter
// (gFairyTalkCount, objects/ObjectValues.h).
#pragma once

// A counting fairy's talk: counts it when this is its first talk
// (`talkcount` 0), then counts the talk itself in `talkcount`.
void CountFairyTalk(int& talkcount);
