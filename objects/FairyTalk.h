// The fairy talk counter: how many of the three counting fairies the hero
// has spoken to. It lives for the whole run; a later game starts with the
// count already reached.
#pragma once

extern int gFairyTalkCount;

// A counting fairy's talk: counts it when this is its first talk
// (`talkcount` 0), then counts the talk itself in `talkcount`.
void CountFairyTalk(int& talkcount);

// Back to 0, as at program start. For tests.
void ResetFairyTalkCount();
