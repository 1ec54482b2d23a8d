#include "scenes/TitleSkip.h"

int gSkipToTitle = 0;
