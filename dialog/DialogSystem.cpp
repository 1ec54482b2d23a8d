/*
 * Runs the dialog box frame by frame. ActivateDialog freezes the actors and sets the box position
 * and text index. Update, gated by gDialogOpen, picks the typing delay and calls ParseInput.
 * ParseInput loads the text once through GetStringID, splits and queues it and types one more
 * character every delay frames. At the end of the last line it waits for A and closes through
 * DeactivateDialog, which clears the loaded text so that the next dialog loads its own.
 */
#include "dialog/DialogSystem.h"

#include "core/Globals.h"
#include "core/LayerImage.h"
#include "core/Links.h"
#include "core/ResourceManager.h"
#include "dialog/DialogText.h"
#include "dialog/DialogValues.h"
#include "objects/Actor.h"
#include "objects/Brem.h"
#include "platform/Graphics.h"
#include "platform/Keyboard.h"

namespace {

constexpr int kHeldASpeed = 2;
constexpr float kHeroLowerHalf = 72.0f;
constexpr int kUpperBoxY = 24;
constexpr int kLowerBoxY = 96;
constexpr int kUpperLineY = 6;
constexpr int kMovingLineY = 14;
constexpr int kLowerLineY = 22;

}  // namespace

// The delay starts at the game-wide message speed; Update sets it again on every open frame.
dialogsystem::dialogsystem() : _dialogspeed(gMessageSpeed) {}

int dialogsystem::ActivateDialog(int id, int ypos) {
  DeactivateActors();
  platform::FlushKeys();
  _dialogypos = ypos;
  _stringID = id;
  gDialogOpen = 1;
  for (const BremPtr& hero : CurrentHeroes()) {
    // Each hero overwrites the position, so the last hero in the list decides: at y 72 or more the
    // box goes to y 24, otherwise to 96.
    _dialogypos = hero->_y >= kHeroLowerHalf ? kUpperBoxY : kLowerBoxY;
  }
  return 0;
}

int dialogsystem::Update() {
  if (gDialogOpen == 0) return 0;
  // Holding A types a character every 2 frames instead of at the chosen delay.
  _dialogspeed = platform::KeyDown(gKeys.a) != 0 ? kHeldASpeed : gMessageSpeed;
  ParseInput();
  return 0;
}

int dialogsystem::GetStringID() {
  // A loaded text is kept, so the resource is read only on the first frame of a dialog.
  if (!_inputstring.empty()) return 0;
  // An index outside the dialog texts leaves the text empty: the box shows
  // nothing and waits for A.
  if (_stringID >= 0 && _stringID < kDialogCount) {
    _inputstring = gResources->_dialog[static_cast<size_t>(_stringID)];
  }
  return 0;
}

int dialogsystem::DeactivateDialog() {
  ActivateActors();
  _inputstring.clear();
  _waitingonuser = 0;
  gDialogOpen = 0;
  _curline = 0;
  _curpos = 0;
  _activelines = 0;
  platform::FlushKeys();
  return 0;
}

int dialogsystem::DrawBackdrop() {
  platform::SetColor(0, 0, 0);
  QueueLayerRect(8.0f, static_cast<float>(_dialogypos), 144.0f, 40.0f, kLayerTop);
  platform::SetColor(255, 255, 255);
  return 0;
}

int dialogsystem::ParseInput() {
  GetStringID();
  const DisplayLines text = SplitDisplayLines(_inputstring);
  auto line = [&text](int index) -> const std::string& {
    return text.lines[static_cast<size_t>(index)];
  };
  auto length = [&line](int index) { return static_cast<int>(line(index).size()); };

  DrawBackdrop();
  // The finished line above stays fully shown while the current one is typed below it.
  if (_curline > 0) {
    QueueDisplayLine(line(_curline - 1), length(_curline - 1), _textxpos, _dialogypos + kUpperLineY);
  }
  QueueDisplayLine(line(_curline), _curpos, _textxpos, _dialogypos + kLowerLineY);

  if (_waitingonuser == 0) {
    // A delay below 1 would never type; it types on every frame instead.
    const int delay = _dialogspeed < 1 ? 1 : _dialogspeed;
    // With a delay of 3, a step happens only on frames where _framecount is a multiple of 3; the
    // counter is never reset between dialogs.
    if (_framecount % delay == 0) {
      if (_curpos < length(_curline)) {
        ++_curpos;
        // Only spaces type silently; the three letters of a colour code each take a typing step
        // and play the sound.
        if (line(_curline)[static_cast<size_t>(_curpos - 1)] != ' ') PlaySfx(kSfxDialogLetter);
      } else {
        _curpos = length(_curline);
        if (_curline < text.last) {
          // At the end of a full line the next one starts, and the finished line is also queued at
          // the middle height for this frame.
          ++_curline;
          QueueDisplayLine(line(_curline - 1), length(_curline - 1), _textxpos,
                           _dialogypos + kMovingLineY);
          _curpos = 0;
          ++_activelines;
        }
      }
    }
  } else if (platform::KeyHit(gKeys.a) > 0) {
    DeactivateDialog();
    return 0;
  }

  // Once the last character is shown, the keys are flushed and the box waits for A.
  if (_curline == text.last && _curpos == length(_curline)) {
    platform::FlushKeys();
    _waitingonuser = 1;
  }
  ++_framecount;
  return 0;
}

// Kind 2 and every kind not listed leave the stored colour as it was.
int dialogsystem::SetTextColor(int kind) {
  switch (kind) {
    case 0:
      _curdrawred = 248;
      _curdrawgreen = 208;
      _curdrawblue = 136;
      break;
    case 1:
      _curdrawred = 248;
      _curdrawgreen = 8;
      _curdrawblue = 40;
      break;
    case 3:
      _curdrawred = 24;
      _curdrawgreen = 128;
      _curdrawblue = 248;
      break;
    default:
      break;
  }
  return 0;
}

// gDialog is used without a check, so CreateDialogBox must have run first.
int OpenDialog(int id, int ypos) {
  gDialog->ActivateDialog(id, ypos);
  return 0;
}

// --- called by the core (core/Links.h) ---

void CreateDialogBox() { gDialog = std::make_shared<dialogsystem>(); }

void UpdateDialogBox() {
  gDialog->Update();
}
