#include "scenes/TitleSkip.h"

#include <memory>

#include "core/Globals.h"
#include "core/Links.h"
#include "platform/Keyboard.h"
#include "platform/Sound.h"
#include "scenes/Event.h"
#include "scenes/IntroStateThirdPart.h"
#include "scenes/SceneValues.h"

void SkipToTitle(Event& part) {
  part._active = 0;
  platform::StopChannel(part._musicchannel);
  platform::FlushKeys();
  auto title = std::make_shared<IntroStateThirdPart>();
  title->_active = 1;
  gCurrentState = title;
  gSkipToTitle = 1;
}
