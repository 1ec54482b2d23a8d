// The runner's trace fields of the story: whether Tolvra's music plays and
// the frame of her introduction.
#include <string>

#include "core/Globals.h"
#include "core/RunnerHooks.h"
#include "platform/Sound.h"
#include "scenes/StoryHeroes.h"
#include "scenes/TolvraActor.h"
#include "scenes/TolvraIntroEvent.h"

void AppendStoryTrace(std::string& line) {
  line += " music=";
  line += platform::ChannelPlaying(gStoryMusicChannel) ? "1" : "0";
  const auto objects = CurrentRoomObjects();
  if (!objects) return;
  if (const auto tolvra = objects->First<objIntroTolvra2>()) {
    line += " tolvra=" + std::to_string(tolvra->_event->_frame);
  }
}
