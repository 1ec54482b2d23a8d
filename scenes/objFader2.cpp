/*
 * Sets the clear colour and writes its stepped alpha into the global fade amount.
 */
#include "scenes/objFader2.h"

#include "core/Globals.h"
#include "platform/Graphics.h"

int objFader2::Draw() {
  platform::SetClearColor(224, 224, 224);
  _alpha += _alphastep;
  // The global fade follows _alpha exactly, with no clamp here.
  gFade = _alpha;
  return 0;
}
