// The SDL2 window backend: one fixed-size window placed at 32, 32, the back
// buffer shown through a streaming texture with vsync off, frames paced in
// software by sleeping, and key events turned into virtual-key events.
#include <SDL.h>

#include <algorithm>
#include <cstring>

#include "platform/AudioOutput.h"
#include "platform/Backend.h"
#include "platform/Fatal.h"
#include "platform/FramePacer.h"
#include "platform/KeyTable.h"
#include "platform/Keyboard.h"

namespace platform {
namespace {

constexpr int kWindowPosition = 32;

class WindowBackend : public Backend {
 public:
  WindowBackend()
      : pacer_([] { return static_cast<int64_t>(SDL_GetTicks64()); },
               [](int64_t ms) { SDL_Delay(static_cast<Uint32>(ms)); }) {
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "0");
    SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
    // The window is closed and opened again on zoom and speed changes; that
    // must not count as the last window closing.
    SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
    // SIGTERM belongs to the program's own fatal-signal handling.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    videoReady_ = SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0;
    if (!videoReady_) initError_ = SDL_GetError();
    if (videoReady_ && InvisibleDriver()) {
      // With no display SDL falls back to a driver that shows nothing; the
      // game would then run unseen. Only take it when asked for by name.
      initError_ = "no display to show it on";
      SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
      videoReady_ = false;
    }
    if (videoReady_) SDL_DisableScreenSaver();
    StartAudio(true);
  }

  ~WindowBackend() override {
    StopAudio();
    CloseWindow();
    if (videoReady_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    SDL_Quit();
  }

  // A game without its window cannot go on (it would run unseen and never be
  // asked to close), so a window the system refuses is a fatal error.
  bool OpenWindow(int width, int height, int refreshRate, const std::string& caption) override {
    CloseWindow();
    if (width <= 0 || height <= 0) return false;
    if (!videoReady_) RuntimeError(std::string("Cannot open the window: ") + initError_);
    window_ = SDL_CreateWindow(caption.c_str(), kWindowPosition, kWindowPosition, width, height,
                               SDL_WINDOW_SHOWN);
    if (!window_) RuntimeError(std::string("Cannot open the window: ") + SDL_GetError());
    renderer_ = SDL_CreateRenderer(window_, -1, 0);
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (renderer_) {
      texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                   width, height);
    }
    if (!texture_) {
      std::string error = SDL_GetError();
      CloseWindow();
      RuntimeError("Cannot open the window: " + error);
    }
    SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_NONE);
    width_ = width;
    height_ = height;
    if (cursorHidden_) SDL_ShowCursor(SDL_DISABLE);
    pacer_.SetRate(refreshRate);
    return true;
  }

  void CloseWindow() override {
    if (texture_) SDL_DestroyTexture(texture_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    texture_ = nullptr;
    renderer_ = nullptr;
    window_ = nullptr;
  }

  void HideMouse() override {
    cursorHidden_ = true;
    if (videoReady_) SDL_ShowCursor(SDL_DISABLE);
  }

  void Present(const PixelBuffer& backBuffer) override {
    if (texture_) Show(backBuffer);
    pacer_.WaitForDeadline();
    // When no audio device opened, the mixer runs on the time between
    // presents instead, so sounds still end and whatever waits for them goes
    // on. With a device this does nothing.
    const uint64_t now = SDL_GetTicks64();
    if (lastPresentTicks_ != 0) AdvanceAudio(static_cast<double>(now - lastPresentTicks_) / 1000.0);
    lastPresentTicks_ = now;
  }

  void PumpEvents() override {
    if (!videoReady_) return;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
      switch (event.type) {
        case SDL_QUIT:
          terminate_ = true;
          break;
        case SDL_WINDOWEVENT:
          if (event.window.event == SDL_WINDOWEVENT_CLOSE) terminate_ = true;
          break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
          OnKey(event.key);
          break;
        default:
          break;
      }
    }
  }

  bool TerminateRequested() override { return terminate_; }

 private:
  uint64_t lastPresentTicks_ = 0;
  void Show(const PixelBuffer& backBuffer) {
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(texture_, nullptr, &pixels, &pitch) != 0) return;
    // The texture is the window's size; a back buffer of another size is
    // shown from the top-left corner with black around it.
    int rows = std::min(height_, backBuffer.Height());
    int columns = std::min(width_, backBuffer.Width());
    auto* target = static_cast<unsigned char*>(pixels);
    for (int y = 0; y < height_; ++y) {
      auto* row = reinterpret_cast<uint32_t*>(target + static_cast<ptrdiff_t>(y) * pitch);
      int copied = 0;
      if (y < rows && columns > 0) {
        std::memcpy(row, backBuffer.Data() + static_cast<ptrdiff_t>(y) * backBuffer.Width(),
                    static_cast<size_t>(columns) * sizeof(uint32_t));
        copied = columns;
      }
      std::fill(row + copied, row + width_, 0xFF000000u);
    }
    SDL_UnlockTexture(texture_);
    SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
    SDL_RenderPresent(renderer_);
  }

  void OnKey(const SDL_KeyboardEvent& key) {
    bool down = key.type == SDL_KEYDOWN;
    // Without a window manager nothing turns Alt+F4 into a close request.
    if (down && key.keysym.scancode == SDL_SCANCODE_F4 && (key.keysym.mod & KMOD_ALT)) terminate_ = true;
    const Uint8* state = SDL_GetKeyboardState(nullptr);
    for (int virtualKey : VirtualKeysForScancode(key.keysym.scancode)) {
      if (!down && AnotherKeyHolds(virtualKey, key.keysym.scancode, state)) continue;
      OnKeyEvent(virtualKey, down, key.repeat != 0);
    }
  }

  // True when SDL runs a video driver that shows nothing (offscreen or
  // dummy) that SDL_VIDEODRIVER does not name: one it fell back to for want
  // of a display.
  static bool InvisibleDriver() {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver || (std::strcmp(driver, "offscreen") != 0 && std::strcmp(driver, "dummy") != 0)) return false;
    const char* wanted = SDL_getenv("SDL_VIDEODRIVER");
    return !wanted || SDL_strcasecmp(wanted, driver) != 0;
  }

  // A code reached by two keys (generic Shift) stays held while either is.
  static bool AnotherKeyHolds(int virtualKey, int released, const Uint8* state) {
    for (int scancode : ScancodesForVirtualKey(virtualKey)) {
      if (scancode != released && state[scancode]) return true;
    }
    return false;
  }

  FramePacer pacer_;
  bool videoReady_ = false;
  std::string initError_;
  bool cursorHidden_ = false;
  bool terminate_ = false;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  int width_ = 0;
  int height_ = 0;
};

}  // namespace

std::unique_ptr<Backend> CreateWindowBackend() { return std::make_unique<WindowBackend>(); }

}  // namespace platform
