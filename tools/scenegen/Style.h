// The shared colours of the scene pictures, so that figures match the play
// sprites and the pictures of one scene share one palette.
#pragma once

#include "Canvas.h"

namespace scenegen::style {

inline constexpr Color kOutline{40, 28, 36};
inline constexpr Color kPlayWarm{248, 208, 136};
inline constexpr Color kWhite{248, 248, 248};
inline constexpr Color kCream{248, 240, 208};

// Brem
inline constexpr Color kHair{160, 88, 40}, kHairDark{104, 56, 32}, kHairLight{200, 128, 64};
inline constexpr Color kSkin{248, 192, 152}, kSkinDark{208, 136, 104};
inline constexpr Color kTunicLight{120, 200, 80}, kTunic{64, 152, 56}, kTunicDark{32, 96, 48};
inline constexpr Color kLeather{112, 72, 40}, kLeatherDark{72, 44, 28};
inline constexpr Color kSteel{216, 224, 232}, kSteelDark{136, 144, 168};

// Tolvra
inline constexpr Color kTHair{216, 104, 56}, kTHairDark{144, 56, 40};
inline constexpr Color kRobeLight{168, 136, 224}, kRobe{112, 80, 184}, kRobeDark{64, 40, 120};
inline constexpr Color kGold{248, 200, 72}, kGoldDark{184, 128, 40};
inline constexpr Color kBook{176, 56, 48}, kBookDark{120, 32, 40};

// The night of the opening
inline constexpr Color kNightSky{17, 0, 38};

}  // namespace scenegen::style
