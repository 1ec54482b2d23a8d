#include "objects/FairyTalk.h"

int gFairyTalkCount = 0;

void CountFairyTalk(int& talkcount) {
  if (talkcount == 0) ++gFairyTalkCount;
  ++talkcount;
}

void ResetFairyTalkCount() { gFairyTalkCount = 0; }
