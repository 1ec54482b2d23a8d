// The game window: one fixed-size, non-resizable window with a caption.
// Reopening it gives a fresh drawing state (see ResetGraphics).
#pragma once

#include <string>

namespace platform {

// Opens the window (closing any open one) with a client area of
// width x height, paced at `refreshRate` frames per second (65535: never
// held back). Returns false when no window could be opened.
bool OpenWindow(int width, int height, int refreshRate, const std::string& caption);
void CloseWindow();
void HideMouse();

int WindowWidth();
int WindowHeight();
int WindowRefreshRate();
std::string WindowCaption();

// Shows the back buffer, then waits until the frame's deadline.
void Flip();

// True once the close button or Alt+F4 was used (or the headless script ended).
bool TerminateRequested();

// Processes pending window and input messages.
void ProcessMessages();

}  // namespace platform
