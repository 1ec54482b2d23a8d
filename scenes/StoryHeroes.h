// What the story characters and Tolvra's scenes share: the strict touch
// test of a hero's box against a rectangle and the story's sounds. (Freezing
// and releasing the heroes: FreezeHeroes and ReleaseHeroes, objects/Brem.h.)
#pragma once

#include <memory>
#include <string>

class actBrem;
class ObjectList;

// Whether the hero's box (its position plus the box offset, each truncated
// toward zero, with the box's size) shares interior area with the rectangle.
bool HeroTouches(const actBrem& hero, int x, int y, int w, int h);

// Loads the sound at `location` without looping and starts it on a fresh channel.
void PlayStorySound(const std::string& location);

// The current room's object list, or nullptr when no room is current.
std::shared_ptr<ObjectList> CurrentRoomObjects();

inline const char* const kTapSound = "incbin::sounds/qmxSwordTap.wav";
inline const char* const kJumpSound = "incbin::sounds/qmxEnemyJump.wav";
