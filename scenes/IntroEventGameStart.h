// The awakening scene before play: on a black screen the glowing hero floats
// down and bobs to its music; at frame 360 dialog 8 opens and the scene waits
// for it to close; then the glow goes out, the relic sound plays and the hero
// falls in a second glow; at frame 500 the music stops and play begins.
#pragma once

#include <memory>

#include "scenes/Event.h"

class actBrem;
class objIntroBremGlow;
class objIntroBremFloater;
class objIntroBremFallGlow;

class IntroEventGameStart : public Event {
 public:
  IntroEventGameStart();
  ~IntroEventGameStart() override;

  // Sets up the hero, the bobbing and the glow; runs once.
  int Initialize() override;
  int Timeline() override;

  std::shared_ptr<actBrem> _brem;
  std::shared_ptr<objIntroBremGlow> _objBremGlow;
  std::shared_ptr<objIntroBremFloater> _objIntroBremFloater;
  std::shared_ptr<objIntroBremFallGlow> _objBremGlow2;

 private:
  // The one row of the script for frame f.
  void RunRow(int f);
  // Background, bobbing, hero and glow: run on every call.
  void DrawScene();
};
