// The story's side of the calls made into it: the book-drop scene for its
// state, the resumption of Tolvra's scene when the drop is over, and the
// departing fairy's signal that starts her introduction.
#include "core/Object.h"
#include "objects/Fairy2.h"
#include "scenes/SceneEvents.h"
#include "scenes/TolvraActor.h"
#include "scenes/TolvraDropBookEvent.h"
#include "scenes/TolvraIntroEvent.h"
#include "scenes/TolvraWaiting.h"

std::shared_ptr<Event> CreateTolvraDropBookEvent() {
  return std::make_shared<TolvraDropBookEvent>();
}

void ResumeIntroTolvraScenes(ObjectList& objects) {
  objects.ForEach<objIntroTolvra2>(
      [](const std::shared_ptr<objIntroTolvra2>& tolvra) { tolvra->_event->_timelinepaused = 0; });
}

void OnFairyDeparted(ObjectList& roomObjects) {
  roomObjects.ForEach<objNPCIntroTolvra>(
      [](const std::shared_ptr<objNPCIntroTolvra>& tolvra) { tolvra->_eventmode = 1; });
}
