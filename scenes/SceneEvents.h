// The scenes that the scene-running states run, created through these
// functions so that each state is built apart from its scene. Each is
// defined beside its scene; none returns an empty reference.
#pragma once

#include <memory>

#include "core/Object.h"

class Event;

// The first opening part's scene (run by IntroState).
std::shared_ptr<Event> CreateIntroEvent();
// The second opening part's scene (run by IntroStateSecondPart).
std::shared_ptr<Event> CreateIntroEventSecondPart();
// The title scene (run by IntroStateThirdPart).
std::shared_ptr<Event> CreateIntroEventThirdPart();
// Tolvra's book-drop scene (run by TolvraDropBookState).
std::shared_ptr<Event> CreateTolvraDropBookEvent();

// The book-drop state's handover: for every objIntroTolvra2 of `objects`
// (the current room's objects), its paused scene runs again
// (_timelinepaused of its _event := 0).
void ResumeIntroTolvraScenes(ObjectList& objects);
