/*
 * Implements the changes to ObjectList that keep running walks valid. While any ForEach walk is
 * open (walkers_ above 0), Remove and Clear only empty entries and count them in pendingEmpty_.
 * The last walk to end erases all of them in one pass. Outside a walk, entries are erased at once.
 */
#include "core/Object.h"

#include <algorithm>

void ObjectList::AddFirst(ObjectPtr object) {
  if (object) entries_.push_front(std::move(object));
}

void ObjectList::AddLast(ObjectPtr object) {
  if (object) entries_.push_back(std::move(object));
}

bool ObjectList::Remove(const Object* object) {
  if (object == nullptr) return false;
  auto it = std::find_if(entries_.begin(), entries_.end(),
                         [object](const ObjectPtr& entry) { return entry.get() == object; });
  if (it == entries_.end()) return false;
  // Only the first matching entry is affected, so an object added twice stays in the list once.
  if (walkers_ > 0) {
    // A walk may stand on this entry: empty it now, drop it when the walk ends.
    it->reset();
    ++pendingEmpty_;
  } else {
    entries_.erase(it);
  }
  return true;
}

void ObjectList::Clear() {
  if (walkers_ > 0) {
    for (auto& entry : entries_) {
      if (entry) {
        entry.reset();
        ++pendingEmpty_;
      }
    }
  } else {
    entries_.clear();
    pendingEmpty_ = 0;
  }
}

bool ObjectList::Contains(const Object* object) const {
  if (object == nullptr) return false;
  return std::any_of(entries_.begin(), entries_.end(),
                     [object](const ObjectPtr& entry) { return entry.get() == object; });
}

void ObjectList::EndWalk() {
  // Nested walks each raise walkers_, so an inner walk's end only lowers the count. Only the
  // outermost end compacts, and only when something was emptied, which brings Count and the list
  // size back together.
  if (--walkers_ > 0 || pendingEmpty_ == 0) return;
  entries_.remove(nullptr);
  pendingEmpty_ = 0;
}
