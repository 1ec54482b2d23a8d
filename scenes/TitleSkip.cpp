/*
 * The flag is set last; on its first run the title scene's Initialize reads it, jumps to frame 694
 * and clears it.
 */
#include "scenes/TitleSkip.h"

#include <memory>

#include "core/State.h"
#include "platform/Keyboard.h"
#include "platform/Sound.h"
#include "scenes/Event.h"
#include "scenes/IntroStateThirdPart.h"
#include "scenes/SceneValues.h"

void SkipToTitle(Event& part) {
  part._active = 0;
  platform::StopChannel(part._musicchannel);
  platform::FlushKeys();
  MakeStateCurrent(std::make_shared<IntroStateThirdPart>(), {.active = true});
  gSkipToTitle = 1;
}
