// The two backends behind the platform interfaces: the SDL window backend
// and the headless backend used by the runner and the tests. Everything
// above this line (drawing, images, keys, streams, the mixer) is shared; a
// backend only shows the finished back buffer, delivers window and key
// events, paces frames and feeds the mixer to an audio device.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/PixelBuffer.h"

namespace platform {

class Backend {
 public:
  virtual ~Backend() = default;

  virtual bool OpenWindow(int width, int height, int refreshRate, const std::string& caption) = 0;
  virtual void CloseWindow() = 0;
  virtual void HideMouse() = 0;
  // Shows the finished back buffer and waits for the frame's deadline.
  virtual void Present(const PixelBuffer& backBuffer) = 0;
  // Delivers pending window and key events (keys through OnKeyEvent).
  virtual void PumpEvents() = 0;
  virtual bool TerminateRequested() = 0;
};

// Installs the backend used by every platform call (replacing any other).
void SetBackend(std::unique_ptr<Backend> backend);
Backend* CurrentBackend();

// The SDL2 window backend (window, keyboard, audio device, paced present).
std::unique_ptr<Backend> CreateWindowBackend();

struct ScriptedKey {
  int frame;  // the pass (from 0) that first sees the change
  int virtualKey;
  bool down;
};

struct HeadlessOptions {
  int maxFrames = -1;  // a terminate request after this many presented passes; -1 never
  std::vector<ScriptedKey> keys;
  // Called after every presented pass with its number (from 0) and the
  // presented picture (the window's full size).
  std::function<void(int pass, const PixelBuffer& picture)> afterPresent;
};

// The headless backend: back buffer in memory, no window, keys from a script,
// no pacing, and an audio clock that advances 1/60 s per presented pass.
std::unique_ptr<Backend> CreateHeadlessBackend(HeadlessOptions options);

}  // namespace platform
