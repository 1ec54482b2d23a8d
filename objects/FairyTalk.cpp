/*
 * Counts a fairy's talks, adding to the shared fairy counter only once per fairy.
 */
#include "objects/FairyTalk.h"

#include "objects/ObjectValues.h"

void CountFairyTalk(int& talkcount) {
  if (talkcount == 0) ++gFairyTalkCount;
  ++talkcount;
}
