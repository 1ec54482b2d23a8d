/*
 * Queues a full-screen rectangle on the top layer with the fader's alpha.
 */
#include "scenes/objFader.h"

#include "core/Globals.h"
#include "core/LayerImage.h"
#include "platform/Graphics.h"

int objFader::Draw() {
  // The step is added before queuing, so the first draw already uses _alpha plus one step.
  _alpha += _alphastep;
  platform::SetBlend(platform::kBlendAlpha);
  platform::SetAlpha(_alpha);
  QueueLayerRect(0.0f, 0.0f, static_cast<float>(kScreenWidth), static_cast<float>(kScreenHeight),
                 kLayerTop);
  // Alpha and blend are restored to 1 and mask so that later drawing is not faded.
  platform::SetAlpha(1.0f);
  platform::SetBlend(platform::kBlendMask);
  return 0;
}
