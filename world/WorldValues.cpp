#include "world/WorldValues.h"

#include "world/Room.h"

int gTargetRoom = 0;
std::shared_ptr<Room> gIncomingRoom;
int gScrollFlag = 0;
int gFirstFrameFlag = 0;
int gStartDelay = 0;
int gItemLock = 0;
float gTileAnimCounter = 0.0f;
float gTileAnimStep = 0.05f;
int gCollisionDebugDraw = 0;

void ResetWorldValues() {
  gTargetRoom = 0;
  gIncomingRoom.reset();
  gScrollFlag = 0;
  gFirstFrameFlag = 0;
  gStartDelay = 0;
  gItemLock = 0;
  gTileAnimCounter = 0.0f;
  gTileAnimStep = 0.05f;
  gCollisionDebugDraw = 0;
}
