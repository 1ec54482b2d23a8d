// The title scene: the tree slides into place under clouds and birds, the
// first logo unfolds with its sounds, the logos picture stands after three
// white flashes, and the start prompt blinks while the title music plays.
// Start before frame 694 restarts the title past its logo animation; Start
// after it leads 30 frames later to the file select; left alone, the scene
// completes at frame 5000.
#pragma once

#include <memory>

#include "platform/Sound.h"
#include "scenes/Event.h"

class objTreeBackdrop;
class objFirstIntroLogo;
class objFader;
class objStartButton;

class IntroEventThirdPart : public Event {
 public:
  IntroEventThirdPart();
  ~IntroEventThirdPart() override;

  // Runs once: takes the skip-to-title flag, loads the looping track,
  // switches the distortion off and covers the screen white.
  int Initialize() override;
  int Timeline() override;

  std::shared_ptr<objTreeBackdrop> _objTreeBackdrop;
  std::shared_ptr<objFirstIntroLogo> _objFirstIntroLogo;
  std::shared_ptr<objFader> _fader;
  platform::ChannelPtr _audiochannel;  // the logo sounds' channel (none until frame 670)
  platform::SoundPtr _titlescreenmusic;
  std::shared_ptr<objStartButton> _pressstart;
  int _starthit = 0;
  int _subframes = 0;

 private:
  void RunRow(int f);
  void DrawObjects();
  void LeaveForFileSelect();
};
