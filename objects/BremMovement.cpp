// The hero's movement: walking, pushing, corner slides, strafing, the tile
// probes, the ground under the hero and the room-edge strips.
#include <array>

#include "core/Globals.h"
#include "objects/Brem.h"
#include "world/Map.h"
#include "world/RoomTransition.h"

namespace {

// A probe point relative to the hero: the dx, dy direction is scaled by the distance d plus one,
// then the fixed sideways offset is added unscaled.
struct ProbeOffset {
  int dx;  // with d: dx * (d + 1) + sideways
  int dy;
  // Added after scaling, so corner probes stay 4 pixels to the side at any distance.
  int sidex;
  int sidey;
};

// Probe codes 0 to 11: the four directions, then the corner probes 4 pixels
// to the side (down right, down left, up right, up left, left higher, left
// lower, right higher, right lower).
constexpr std::array<ProbeOffset, 12> kProbes = {{
    {0, -1, 0, 0},
    {1, 0, 0, 0},
    {0, 1, 0, 0},
    {-1, 0, 0, 0},
    {0, 1, 4, 0},
    {0, 1, -4, 0},
    {0, -1, 4, 0},
    {0, -1, -4, 0},
    {-1, 0, 0, -4},
    {-1, 0, 0, 4},
    {1, 0, 0, -4},
    {1, 0, 0, 4},
}};

// The corner probes of a facing and the slides they allow.
struct CornerRule {
  // Probe tested first; a collision value of exactly 0 here makes firstSlide the only slide tried,
  // even when that slide is then refused.
  int firstProbe;
  int firstSlide;  // a direction, also its probe code
  int secondProbe;
  int secondSlide;
};

// Indexed by facing, kUp 0 to kLeft 3: facing up, a clear up-left probe 7 leads to a slide left.
constexpr std::array<CornerRule, 4> kCorners = {{
    {7, kLeft, 6, kRight},  // up
    {10, kUp, 11, kDown},   // right
    {5, kLeft, 4, kRight},  // down
    {8, kUp, 9, kDown},     // left
}};

// Keys tested, in order, when the facing key is released while walking.
constexpr std::array<std::array<int, 3>, 4> kTurnOrder = {{
    {kLeft, kRight, kDown},  // up
    {kLeft, kDown, kUp},     // right
    {kLeft, kRight, kUp},    // down
    {kRight, kDown, kUp},    // left
}};

bool Vertical(int dir) { return dir == kUp || dir == kDown; }

}  // namespace

// Returns false for codes outside 0 to 11 and leaves dx and dy unchanged; code 4 (down right) at d
// 2 gives dx 0 * 3 + 4 = 4 and dy 1 * 3 + 0 = 3.
bool ProbeOffsetOf(int code, int d, int& dx, int& dy) {
  if (code < 0 || code >= static_cast<int>(kProbes.size())) return false;
  const ProbeOffset& probe = kProbes[static_cast<size_t>(code)];
  dx = probe.dx * (d + 1) + probe.sidex;
  dy = probe.dy * (d + 1) + probe.sidey;
  return true;
}

// Gives 0 when there is no current room or the code is out of range, the same value a clear probe
// gives.
int actBrem::ColCheckTiles(int code, int d) {
  if (CurrentRoom() == nullptr) return 0;
  int dx = 0;
  int dy = 0;
  if (!ProbeOffsetOf(code, d, dx, dy)) return 0;
  return GetCollision(dx, dy, 2, 14, 0, 0);
}

// Three quarters of the walking speed plus the ground modifier: speed 1 on grass (-0.25) slides 1
// - 0.25 - 0.25 = 0.5 per frame.
float actBrem::SlideAmount() const { return _movespeed - _movespeed / 4.0f + _modspeed; }

// The sideways probe distance uses the same three quarters but leaves out the ground modifier.
int actBrem::SlideProbeDistance() const { return Trunc(_movespeed - _movespeed / 4.0f); }

// For each held key across the facing, steps sideways unless that side's probe blocks. Returns
// -0.25 whenever such a key is held, blocked or not, and callers add it to the forward speed;
// holding both keys steps both ways.
float actBrem::StrafeDir() {
  float r = 0.0f;
  const int e = SlideProbeDistance();
  const float slide = SlideAmount();
  const int first = Vertical(_dir) ? kLeft : kUp;
  const int second = Vertical(_dir) ? kRight : kDown;
  // Directions 0 to 3 double as probe codes, so side is used both as key and as probe.
  for (int side : {first, second}) {
    if (!KeyHeld(side)) continue;
    if (!IsBlockingCode(ColCheckTiles(side, e))) MoveAlong(side, slide);
    r = -0.25f;
  }
  return r;
}

// Used when the way ahead is blocked: returns 1 after sliding the hero around a corner, otherwise
// 0.
int actBrem::CornerCut(float s) {
  if (_dir < 0 || _dir > 3) return 0;
  const CornerRule& rule = kCorners[static_cast<size_t>(_dir)];
  const int d = Trunc(_movespeed + s);
  const int e = SlideProbeDistance();
  const bool sideKeyHeld = Vertical(_dir) ? (KeyHeld(kLeft) || KeyHeld(kRight))
                                          : (KeyHeld(kUp) || KeyHeld(kDown));
  auto trySlide = [&](int slide) {
    // A held side key cancels the slide, leaving sideways motion to StrafeDir.
    if (IsBlockingCode(ColCheckTiles(slide, e)) || sideKeyHeld) return 0;
    MoveAlong(slide, SlideAmount());
    return 1;
  };
  if (ColCheckTiles(rule.firstProbe, d) == 0) return trySlide(rule.firstSlide);
  if (ColCheckTiles(rule.secondProbe, d) == 0) return trySlide(rule.secondSlide);
  return 0;
}

// Moves along the facing while that key is held, drops to stand when no direction key is held, and
// turns toward another held key once the facing key is released.
int actBrem::StateWalk() {
  if (ValidateState() == 0) {
    PosToInt();
    _forceddir = 0;
    return 0;
  }
  if (!KeyHeld(kUp) && !KeyHeld(kRight) && !KeyHeld(kDown) && !KeyHeld(kLeft)) {
    _state = kHeroStand;
    return 0;
  }
  if (_overlay) _overlay->Update();
  ContinueChargingItem();

  const int facing = _dir;
  // StrafeDir also performs this frame's sideways step; s is 0 or -0.25.
  const float s = StrafeDir();
  if (KeyHeld(facing)) {
    const int c = ColCheckTiles(facing, Trunc(_movespeed + s));
    if (!IsBlockingCode(c)) {
      // Speed 1 while strafing on grass moves 1 - 0.25 - 0.25 = 0.5 pixels.
      MoveAlong(facing, _movespeed + s + _modspeed);
    } else {
      // Blocked: stand flush against the obstacle.
      if (Vertical(facing)) {
        _y = static_cast<float>(Trunc(_y));
      } else {
        _x = static_cast<float>(Trunc(_x));
      }
      // Steps forward by the first probe offset, 1 to 9 pixels, whose collision value is exactly
      // 0; if none is 0 the hero stays put.
      for (int i = 0; i <= 8; ++i) {
        if (ColCheckTiles(facing, i) == 0) {
          MoveAlong(facing, static_cast<float>(i + 1));
          break;
        }
      }
      // A collision value of 256 blocks without starting a push.
      if (CornerCut(s) == 0 && c != 256) _state = kHeroPush;
    }
  }
  // Each held key in the facing's list calls ChangeDirection, so the last one held wins: facing up
  // with Left and Down held ends facing down.
  if (_forceddir == 0 && !KeyHeld(facing) && facing >= 0 && facing <= 3) {
    for (int key : kTurnOrder[static_cast<size_t>(facing)]) {
      if (KeyHeld(key)) ChangeDirection(key);
    }
  }
  // A forced direction lasts for one walk step only.
  _forceddir = 0;
  return 0;
}

int actBrem::StatePush() {
  if (ValidateState() == 0) {
    PosToInt();
    if (!KeyHeld(_dir)) _state = kHeroWalk;
    return 0;
  }
  const float s = StrafeDir();
  // The checks run in order and later ones override, so a released facing key always ends in
  // stand.
  if (CornerCut(0.0f) == 1) _state = kHeroWalk;
  const int c = ColCheckTiles(_dir, Trunc(_movespeed + s));
  if (!IsBlockingCode(c)) _state = kHeroWalk;
  if (!KeyHeld(_dir)) _state = kHeroStand;
  return 0;
}

// Reads the collision value under the hero. 0 restores a plain overlay and normal speed, 2 starts
// the grass overlay with a 0.25 slowdown, and other values leave both unchanged.
int actBrem::ColCheckOverTile() {
  const int c = GetCollision(0, 0, 0, 0, 0, 0);
  if (c == 0) {
    if (_overlay && _overlay->_initialized == 1) _overlay = std::make_shared<Overlay>();
    if (_modspeed != 0.0f) _modspeed = 0.0f;
  } else if (c == 2) {
    // Grass is set up only when no initialized overlay exists, so staying on grass does not
    // restart it each frame.
    if (!_overlay || _overlay->_initialized == 0) {
      _overlay = std::make_shared<OverlayGrass>();
      _overlay->Initialize();
      _modspeed = -0.25f;
    }
  }
  return 0;
}

// Starts a room transition when the walking or pushing hero overlaps one of four strips around the
// room boundary while holding that strip's key.
int actBrem::ColCheckRoomBoundaries() {
  if (_state != kHeroWalk && _state != kHeroPush) return 0;
  Room* room = CurrentRoom();
  if (room == nullptr) return 0;
  const float bx = room->_boundary._x;
  const int bw = room->_boundary._w;
  const int bh = room->_boundary._h;
  const PixelRect hero = PlacedBox();

  struct Strip {
    PixelRect rect;
    int key;
    int target;
  };
  // Rooms are numbered row by row: up and down differ by kMapWidthInRooms, left and right by 1.
  const Strip strips[] = {
      {{Trunc(bx + 8.0f), 2, bw, 16}, kUp, gCurrentRoom - kMapWidthInRooms},
      {{bw, 0, 16, bh}, kRight, gCurrentRoom + 1},
      {{Trunc(bx - 16.0f), 0, 16, bh}, kLeft, gCurrentRoom - 1},
      {{Trunc(bx + 8.0f), bh + 16, bw, 16}, kDown, gCurrentRoom + kMapWidthInRooms},
  };
  for (const Strip& strip : strips) {
    if (RectsOverlap(hero, strip.rect) != 0 && KeyHeld(strip.key)) {
      _state = kHeroWalk;
      BeginRoomTransition(strip.target);
    }
  }
  return 0;
}
