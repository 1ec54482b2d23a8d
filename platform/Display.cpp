// The window as the game sees it, forwarded to the current backend. With no
// backend every call does nothing (OpenWindow reports failure).
#include "platform/Display.h"

#include "platform/Backend.h"
#include "platform/Graphics.h"

namespace platform {
namespace {

// The window's size, rate and caption as last opened; the four getters read it. Width and height
// read 0 before any open and after CloseWindow.
struct WindowState {
  int width = 0;
  int height = 0;
  int refreshRate = 60;
  std::string caption;
};

WindowState& Window() {
  static WindowState window;
  return window;
}

}  // namespace

bool OpenWindow(int width, int height, int refreshRate, const std::string& caption) {
  Backend* backend = CurrentBackend();
  // A non-positive size fails before the backend is asked, so nothing opens and the record is
  // unchanged. The refresh rate is passed on unchecked.
  if (!backend || width <= 0 || height <= 0) return false;
  if (!backend->OpenWindow(width, height, refreshRate, caption)) return false;
  // Set only after the backend has succeeded. The back buffer is then remade at the new size and
  // the drawing state reset.
  Window() = WindowState{width, height, refreshRate, caption};
  ResetGraphics(width, height);
  return true;
}

void CloseWindow() {
  if (Backend* backend = CurrentBackend()) backend->CloseWindow();
  // Only the size is cleared; rate and caption keep their last values.
  Window().width = 0;
  Window().height = 0;
}

void HideMouse() {
  if (Backend* backend = CurrentBackend()) backend->HideMouse();
}

int WindowWidth() { return Window().width; }
int WindowHeight() { return Window().height; }
int WindowRefreshRate() { return Window().refreshRate; }
std::string WindowCaption() { return Window().caption; }

void Flip() {
  if (Backend* backend = CurrentBackend()) backend->Present(BackBuffer());
}

bool TerminateRequested() {
  Backend* backend = CurrentBackend();
  return backend && backend->TerminateRequested();
}

void ProcessMessages() {
  if (Backend* backend = CurrentBackend()) backend->PumpEvents();
}

}  // namespace platform
