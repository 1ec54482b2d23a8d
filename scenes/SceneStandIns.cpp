// Stand-ins for the scene-creation calls of scenes/SceneEvents.h whose
// scenes are not built yet. Each goes when its scene's own file defines it.
#include "core/Object.h"
#include "scenes/Event.h"
#include "scenes/SceneEvents.h"

namespace {

// A scene that completes at once, so that its state hands over on its next update.
class CompletedEvent : public Event {
 public:
  CompletedEvent() { _complete = 1; }
};

}  // namespace

std::shared_ptr<Event> CreateTolvraDropBookEvent() { return std::make_shared<CompletedEvent>(); }

void ResumeIntroTolvraScenes(ObjectList& objects) { (void)objects; }
