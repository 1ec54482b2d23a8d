// The file select between the title and the game start: the backdrop with
// the hero walking in place, the file-select music, a file menu (A selects
// the file) and a message-speed menu (Left/Right, A confirms, B goes back).
// Confirming fades the screen to white and makes a new BeginGameState
// current.
#pragma once

#include <memory>

#include "core/State.h"
#include "platform/Image.h"
#include "platform/Sound.h"

class actBrem;

class FileSelectState : public State {
 public:
  // Menu states.
  static constexpr int kFileMenu = 0;
  static constexpr int kSpeedMenu = 1;
  static constexpr int kFadingOut = 2;

  FileSelectState();
  ~FileSelectState() override;
  std::string_view ClassName() const override { return "FileSelectState"; }

  // Sets up the menu hero once: walking, keys ignored, at (80, 62).
  int Initialize() override;
  int Update() override;
  int Draw() override;

  platform::ChannelPtr _musicchannel;
  platform::SoundPtr _music;
  int _resetchannel = 0;
  platform::ImagePtr _background;
  platform::ImagePtr _dialogspeedimage;
  int _state = kFileMenu;
  platform::ChannelPtr _soundchannel;
  int _speedcursorposition = 2;
  std::shared_ptr<actBrem> _brem;
  int _initialized = 0;
  int _fadeout = 0;
  float _fadeoutvalue = 0.0f;

 private:
  void UpdateFileMenu();
  void UpdateSpeedMenu();
  void UpdateFadeOut();
};

// The message speed (frames per typed character) for a speed-cursor
// position 0 to 4: 6, 5, 4, 3, 2.
int MessageSpeedForCursor(int cursor);
