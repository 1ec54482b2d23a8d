// The base of every scripted scene: a script (Timeline) driven by a frame
// counter, with a pause that holds the counter, a completion flag read by the
// scene's owner and a sound channel of the scene's own for its music.
#pragma once

#include "core/Object.h"
#include "platform/Sound.h"

class Event : public Object {
 public:
  Event();
  ~Event() override;

  // Does nothing here; a scene sets up its objects and switches itself on
  // (_active, _activetimeline and _initialized := 1).
  virtual int Initialize();
  // Runs the timeline step while _active is non-zero.
  virtual int Update();
  // Draws every Obj of _objects in order (nothing in the game calls it).
  virtual int Draw();
  // The timeline step: while _activetimeline is set, Timeline, then
  // UpdateListObjects, then the frame counter + 1 unless paused.
  virtual int UpdateTimeline();
  // Updates every Obj of _objects in order.
  virtual int UpdateListObjects();
  // The scene's script; does nothing here.
  virtual int Timeline();

  int _initialized = 0;
  int _active = 0;
  int _activetimeline = 0;
  int _frame = 0;
  ObjectListPtr _objects;
  int _timelinepaused = 0;
  int _complete = 0;
  platform::ChannelPtr _musicchannel;
};

using EventPtr = std::shared_ptr<Event>;
