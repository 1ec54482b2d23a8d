/*
 * Returns a per-frame y offset that bobs the hero in 21-update cycles. The offsets within each
 * cycle sum to 3 px. The direction changes at each cycle's end, following the beginning phase
 * first.
 */
#include "scenes/objIntroBremFloater.h"

namespace {
constexpr int kCycleLength = 21;
constexpr int kBeginningGroups = 3;
constexpr int kUp = 0;
constexpr int kDown = 2;
}  // namespace

int objIntroBremFloater::Initialize() {
  _initialized = 1;
  return 0;
}

float objIntroBremFloater::Update() {
  if (_initialized == 0) return 0.0f;
  // After three beginning groups the phase ends, and from then on the cycles simply alternate up
  // and down.
  if (_beginninginterval == kBeginningGroups) _beginning = 0;
  if (_count == kCycleLength) {
    _count = 0;
    // In the beginning phase, an up cycle repeats once (_beginningcount 0 → 1) before going down.
    // Each group is therefore two up cycles and one down cycle.
    if (_dir == kUp && _beginning == 1 && _beginningcount > 0) {
      _dir = kDown;
      ++_beginninginterval;
      _beginningcount = 0;
    } else if (_dir == kUp && _beginning == 1) {
      ++_beginningcount;
    } else if (_dir == kUp) {
      _dir = kDown;
    } else {
      _dir = kUp;
    }
  }
  // The cycle is checked before the increment, so the first call uses count 1.
  ++_count;
  float offset = 0.0f;
  switch (_count) {
    case 1:
    case 5:
    case 13:
    case 17:
      // Counts 1, 5, 13 and 17 give 0.5 each and count 9 gives 1, so a cycle moves the hero 3 px.
      offset = 0.5f;
      break;
    case 9:
      offset = 1.0f;
      break;
    default:
      break;
  }
  return _dir == kUp ? -offset : offset;
}
