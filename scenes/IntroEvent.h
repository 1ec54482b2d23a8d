// The first opening part: the credits picture fading in and out, the
// letterbox bars, the mountains with the rider, the hero panorama and the
// castle panorama, ending in a fade to white at frame 2200. Start (from
// frame 31) skips to the title.
#pragma once

#include <memory>

#include "platform/Sound.h"
#include "scenes/Event.h"

class objFader;
class objLetterbox;
class objMountainView;
class objBremPanorama;
class objCastlePanorama;

class IntroEvent : public Event {
 public:
  IntroEvent();
  ~IntroEvent() override;

  // Switches the scene on; it has no once-guard (repeating it changes nothing).
  int Initialize() override;
  int Timeline() override;

  std::shared_ptr<objFader> _fader;
  std::shared_ptr<objLetterbox> _letterbox;
  float _yview = 64.0f;
  std::shared_ptr<objMountainView> _mountains;
  platform::SoundPtr _music;
  std::shared_ptr<objBremPanorama> _panoramabrem;
  std::shared_ptr<objCastlePanorama> _castlepanorama;

 private:
  // The one row of the script for frame f.
  void RunRow(int f);
};
