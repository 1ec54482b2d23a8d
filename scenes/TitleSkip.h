// The skip-to-title flag: set by the opening parts when Start leaves them,
// so that the title scene begins past its logo animation; the title scene
// reads and clears it.
#pragma once

extern int gSkipToTitle;
