// What the story characters and Tolvra's scenes share: freezing and
// releasing the heroes of the current state, the strict touch test of a
// hero's box against a rectangle and the story's sounds.
#pragma once

#include <memory>
#include <string>

class actBrem;
class ObjectList;

// _active and the key reader's _active of every hero := 0 (frozen) or 1.
void FreezeStoryHeroes();
void ReleaseStoryHeroes();

// Whether the hero's box (its position plus the box offset, each truncated
// toward zero, with the box's size) shares interior area with the rectangle.
bool HeroTouches(const actBrem& hero, int x, int y, int w, int h);

// Loads the sound at `location` without looping and starts it on a fresh channel.
void PlayStorySound(const std::string& location);

// The current room's object list, or nullptr when no room is current.
std::shared_ptr<ObjectList> CurrentRoomObjects();

inline const char* const kTapSound = "incbin::sounds/qmxSwordTap.wav";
inline const char* const kJumpSound = "incbin::sounds/qmxEnemyJump.wav";
