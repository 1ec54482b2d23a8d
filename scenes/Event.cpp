#include "scenes/Event.h"

#include "core/Links.h"
#include "objects/Obj.h"

Event::Event() : _objects(std::make_shared<ObjectList>()), _musicchannel(platform::AllocChannel()) {}

// The references to the list and the channel are released; a sound still
// playing on the channel plays on.
Event::~Event() = default;

int Event::Initialize() { return 0; }

int Event::Update() {
  if (_active != 0) UpdateTimeline();
  return 0;
}

int Event::Draw() {
  _objects->ForEach<Obj>([](const std::shared_ptr<Obj>& object) { object->Draw(); });
  return 0;
}

int Event::UpdateTimeline() {
  if (_activetimeline == 0) return 0;
  Timeline();
  UpdateListObjects();
  if (_timelinepaused == 0) ++_frame;
  return 0;
}

int Event::UpdateListObjects() {
  if (_objects->Count() == 0) return 0;
  _objects->ForEach<Obj>([](const std::shared_ptr<Obj>& object) { object->Update(); });
  return 0;
}

int Event::Timeline() { return 0; }

// --- called by the core (core/Links.h) ---

void InitializeEvent(Event& event) { event.Initialize(); }

void UpdateEvent(Event& event) { event.Update(); }
