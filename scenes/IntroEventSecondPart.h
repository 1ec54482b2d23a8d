// The second opening part: the hero walks up through the torch-lit relic
// room while the picture scrolls; the relic pieces move together, a glow
// lights around him, he floats, the screen whitens and waves, he falls, and
// the window whitens completely before the title (frame 1450). Start leaves
// for the title at any frame.
#pragma once

#include <memory>

#include "scenes/Event.h"

class actBrem;
class objFader;
class objFader2;
class objSecondIntroBackdrop;
class objIntroOrvantis;
class objIntroBremGlow;
class objIntroBremFloater;
class objIntroBremFallGlow;

class IntroEventSecondPart : public Event {
 public:
  IntroEventSecondPart();
  ~IntroEventSecondPart() override;

  // Runs once: the hero and the relic pieces are put in place.
  int Initialize() override;
  int Timeline() override;

  std::shared_ptr<objFader> _fader;
  std::shared_ptr<actBrem> _brem;
  std::shared_ptr<objSecondIntroBackdrop> _objBackdrop;
  std::shared_ptr<objIntroOrvantis> _objOrvantisLeft;
  std::shared_ptr<objIntroOrvantis> _objOrvantisTop;
  std::shared_ptr<objIntroOrvantis> _objOrvantisRight;
  std::shared_ptr<objIntroBremGlow> _objBremGlow;
  std::shared_ptr<objIntroBremFloater> _objIntroBremFloater;
  std::shared_ptr<objFader2> _objFader2;
  std::shared_ptr<objIntroBremFallGlow> _objBremGlow2;

 private:
  void RunRow(int f);
  void StepAndDrawObjects();
};
