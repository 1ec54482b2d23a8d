#include "world/RoomFiles.h"

#include "platform/Text.h"


bool IsRoomNumber(int room) { return room >= 0 && room < kRoomCount; }

namespace {

std::string RoomFileStem(int mapId, int room) {
  // Hex8 then Right keeps the low byte as two digits, so room 194 gives "C2".
  return "Rooms\\" + std::to_string(mapId) + "\\" + platform::Right(platform::Hex8(room), 2);
}

// Stored values 0 to 0xFFFD count from 1; the two top values mean "none".
int FromStored(unsigned stored) {
  if (stored == 0xFFFE || stored == 0xFFFF) return 0;
  // Stored 0 gives 1 and stored 3 gives 4, so 0 is left free for "none".
  return static_cast<int>(stored) + 1;
}

}  // namespace

std::string RoomTileFileName(int mapId, int room) { return RoomFileStem(mapId, room) + ".Bin"; }

std::string RoomObjectFileName(int mapId, int room) {
  return RoomFileStem(mapId, room) + "O.Bin";
}

std::string RoomFallbackFileName(int mapId) {
  return "Rooms\\" + std::to_string(mapId) + "\\ERROR.bin";
}

int CollisionCodeFromStored(unsigned stored) { return FromStored(stored); }

int CharacterTypeFromStored(unsigned stored) { return FromStored(stored); }

