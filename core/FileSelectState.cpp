/*
 * Runs the file-select screen: music, the walking hero over a background, a file menu where only A
 * leads on, a message-speed menu with cursor positions 0 to 4, then a fade into the begin-game
 * state. Update starts the music once, lowers the global fade each frame except while fading out,
 * and dispatches on _state. Draw queues the background, an overlay in the display clear colour
 * with alpha _fadeoutvalue, the hero and the speed panel, then renders layer 1.
 */
#include "core/FileSelectState.h"

#include "core/Globals.h"
#include "core/ImageManager.h"
#include "core/LayerImage.h"
#include "core/Links.h"
#include "core/ResourceManager.h"
#include "platform/Graphics.h"
#include "platform/Keyboard.h"

namespace {

constexpr float kFadeClearStep = 0.25f;  // the title's white clears in four frames
constexpr float kFadeOutStep = 0.05f;
constexpr int kLastCursor = 4;
constexpr int kStartCursor = 2;
constexpr float kCursorX = 40.0f;
constexpr float kCursorStep = 16.0f;
constexpr float kCursorY = 136.0f;
constexpr int kCursorFrame = 14;
constexpr float kSpeedPanelX = 8.0f;
constexpr float kSpeedPanelY = 112.0f;

// A key counts in a frame only when it was hit exactly once since its
// previous query.
bool Counts(int key) { return platform::KeyHit(key) == 1; }


}  // namespace

// Cursor positions 0 to 4 map to speeds 6 down to 2; the starting cursor 2 gives 4.
int MessageSpeedForCursor(int cursor) { return 6 - cursor; }

FileSelectState::FileSelectState()
    : _musicchannel(platform::AllocChannel()),
      _music(platform::LoadSound("incbin::music/qmxFileSelect.ogg", true)),
      _background(SpriteSheet(kSprDemoFileSelect)),
      _dialogspeedimage(SpriteSheet(kSprFileSelectMessageSpeed)),
      _soundchannel(platform::AllocChannel()),
      _brem(CreateHeroObject()) {}

FileSelectState::~FileSelectState() = default;

int FileSelectState::Initialize() {
  // Keeps the hero from being posed again if Initialize is called a second time.
  if (_initialized == 1) return 0;
  PoseWalkingHero(*_brem, 80.0f, 62.0f);
  _initialized = 1;
  return 0;
}

int FileSelectState::Update() {
  if (_resetchannel == 0) {
    // Started on the first Update, not in the constructor, and only once.
    _musicchannel = platform::PlaySound(_music, _musicchannel);
    _resetchannel = 1;
  }
  // At 0.25 per frame, a fade of 1 reaches 0 after four frames.
  if (_state != kFadingOut) gFade -= kFadeClearStep;
  KeepHeroWalkingDown(*_brem);
  switch (_state) {
    case kFileMenu: UpdateFileMenu(); break;
    case kSpeedMenu: UpdateSpeedMenu(); break;
    case kFadingOut: UpdateFadeOut(); break;
    default: break;
  }
  return 0;
}

void FileSelectState::UpdateFileMenu() {
  // There is only one file: Up and Down answer with the error sound, which
  // is not restarted while it plays.
  if (Counts(gKeys.up) || Counts(gKeys.down)) {
    if (!platform::ChannelPlaying(_soundchannel)) {
      // A new channel is taken for the error sound, replacing the handle held.
      _soundchannel = PlaySfx(kSfxError, platform::AllocChannel());
    }
  }
  if (Counts(gKeys.a)) {
    _state = kSpeedMenu;
    if (!platform::ChannelPlaying(_soundchannel)) _soundchannel = PlaySfx(kSfxMenuSelected, _soundchannel);
    // Every entry to the speed menu starts at the middle position, cursor 2.
    _speedcursorposition = kStartCursor;
    // Clearing pending hits keeps a key struck now from being counted by the speed menu in the
    // next frame.
    platform::FlushKeys();
  }
}

void FileSelectState::UpdateSpeedMenu() {
  // Left and Right stop at 0 and 4. Each move stops the previous cursor sound first, so quick
  // presses each click.
  if (Counts(gKeys.left) && _speedcursorposition > 0) {
    --_speedcursorposition;
    platform::StopChannel(_soundchannel);
    _soundchannel = PlaySfx(kSfxMenuCursor, _soundchannel);
  }
  if (Counts(gKeys.right) && _speedcursorposition < kLastCursor) {
    ++_speedcursorposition;
    platform::StopChannel(_soundchannel);
    _soundchannel = PlaySfx(kSfxMenuCursor, _soundchannel);
  }
  if (Counts(gKeys.a)) {
    if (!platform::ChannelPlaying(_soundchannel)) PlaySfx(kSfxMenuSelected);
    gFade = 0.0f;
    SetMessageSpeed(MessageSpeedForCursor(_speedcursorposition));
    // The music stops at once, while the picture goes on fading.
    platform::StopChannel(_musicchannel);
    platform::FlushKeys();
    _state = kFadingOut;
  }
  // Queried also after a confirming A, whose flush leaves it uncounted.
  if (Counts(gKeys.b)) {
    _state = kFileMenu;
    if (!platform::ChannelPlaying(_soundchannel)) PlaySfx(kSfxMenuClose);
    platform::FlushKeys();
  }
}

void FileSelectState::UpdateFadeOut() {
  // At 0.05 a step, the fade-out lasts about 20 Updates before the state switch.
  _fadeoutvalue += kFadeOutStep;
  if (_fadeoutvalue < 1.0f) return;
  // This state is dropped with the reference.
  MakeStateCurrent(CreateBeginGameState(), {.active = true, .initialized = true});
}

int FileSelectState::Draw() {
  // With _candraw 0 nothing is drawn, not even the layer render at the end.
  if (_candraw == 0) return 0;
  QueueLayerImage(_background, 0.0f, 0.0f, 0, kLayerTiles);

  platform::SetColor(kDisplayClearColor.r, kDisplayClearColor.g, kDisplayClearColor.b);
  platform::SetBlend(platform::kBlendAlpha);
  // The overlay's opacity follows _fadeoutvalue, reaching full as the state fades out.
  platform::SetAlpha(_fadeoutvalue);
  QueueLayerRect(0.0f, 0.0f, static_cast<float>(kScreenWidth), static_cast<float>(kScreenHeight),
                 kLayerTop);
  // Blend, alpha and colour are put back to mask, 1 and white so that later drawing is neither
  // tinted nor faded.
  platform::SetBlend(platform::kBlendMask);
  platform::SetAlpha(1.0f);
  platform::SetColor(255, 255, 255);

  DrawHeroWalkingInPlace(*_brem);

  if (_state == kSpeedMenu) {
    QueueLayerImage(_dialogspeedimage, kSpeedPanelX, kSpeedPanelY, 0, kLayerTiles);
    // Frame 14 of the inventory-number sheet marks the cursor, 16 pixels per step from x 40:
    // cursor 2 sits at x 72.
    QueueLayerImage(SpriteSheet(kSprInvNum),
                    static_cast<float>(_speedcursorposition) * kCursorStep + kCursorX, kCursorY,
                    kCursorFrame, kLayerObjects);
  }
  // During a warp, a capture step runs before layer 1 is rendered.
  if (gWarpFlag == 1) CaptureStep(false);
  gImageManager->DrawLayerImages(1);
  return 0;
}
