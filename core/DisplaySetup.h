// Opening the window at the current zoom and setting the clear colour.
#pragma once

// Opens (or reopens) the window at 160 x zoom by 144 x zoom at 60 frames per
// second, hides the mouse, sets the mask colour (255, 0, 255) and the clear
// colour (248, 248, 248). A zoom below 1 is taken as 1. Returns 0.
int InitGraphics();
// Reopens the window at `hz`, stores hz as the refresh rate and applies the
// stored clear colour. Returns 0.
int SetRefreshRate(int hz);
// Clear colour := stored clear colour. Returns 0.
int ApplyClearColor();
// Stored clear colour := (248, 208, 136), applied at once. Returns 0.
int SetEffectClearColor();
