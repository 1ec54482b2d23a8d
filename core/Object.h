// The root type of every shared game object, and the ordered object list
// that states, rooms, layers and the list of states are made of.
#pragma once

#include <cstddef>
#include <list>
#include <memory>
#include <typeinfo>
#include <vector>

// Every object kept in an ObjectList derives from Object, so that a walk can
// pick out the elements of the type it names.
class Object {
 public:
  virtual ~Object() = default;
};

using ObjectPtr = std::shared_ptr<Object>;

// `object` as a T, or empty when it is not one. An object of exactly type T,
// what a walk over a list of one kind meets every time, is converted without
// the search of a dynamic cast.
template <class T>
std::shared_ptr<T> ObjectAs(const ObjectPtr& object) {
  if (!object) return nullptr;
  const Object& held = *object;
  if (typeid(held) == typeid(T)) return std::static_pointer_cast<T>(object);
  return std::dynamic_pointer_cast<T>(object);
}

// An ordered list of shared objects: add at either end, remove by identity,
// clear, count and in-order walks.
//
// Walks are safe against changes made by the visited objects themselves:
// an element removed during a walk leaves an empty entry behind until the
// walk ends (walks skip empty entries), an element added at the front is not
// visited by the running walk, and one added at the end is.
class ObjectList {
 public:
  // Adding an empty reference does nothing.
  void AddFirst(ObjectPtr object);
  void AddLast(ObjectPtr object);
  // Removes the first entry holding this object; false when it is absent.
  bool Remove(const Object* object);
  bool Remove(const ObjectPtr& object) { return Remove(object.get()); }
  void Clear();
  // The number of objects in the list (entries emptied by a removal during a
  // walk are not counted).
  int Count() const { return static_cast<int>(entries_.size()) - pendingEmpty_; }
  bool Contains(const Object* object) const;

  // Calls fn(std::shared_ptr<T>) for every element that is a T, in order;
  // empty entries and elements of other types are skipped.
  template <class T, class Fn>
  void ForEach(Fn&& fn) {
    ++walkers_;
    struct Done {
      ObjectList* list;
      ~Done() { list->EndWalk(); }
    } done{this};
    for (auto it = entries_.begin(); it != entries_.end(); ++it) {
      if (!*it) continue;
      if (auto typed = ObjectAs<T>(*it)) fn(typed);
    }
  }

  // Every element that is a T, in order (a copy: safe to change the list
  // while going through it).
  template <class T>
  std::vector<std::shared_ptr<T>> All() const {
    std::vector<std::shared_ptr<T>> result;
    for (const auto& entry : entries_) {
      if (auto typed = ObjectAs<T>(entry)) result.push_back(typed);
    }
    return result;
  }

  // The first / last element that is a T, or nullptr.
  template <class T>
  std::shared_ptr<T> First() const {
    for (const auto& entry : entries_) {
      if (auto typed = ObjectAs<T>(entry)) return typed;
    }
    return nullptr;
  }
  template <class T>
  std::shared_ptr<T> Last() const {
    for (auto it = entries_.rbegin(); it != entries_.rend(); ++it) {
      if (auto typed = ObjectAs<T>(*it)) return typed;
    }
    return nullptr;
  }

 private:
  void EndWalk();

  std::list<ObjectPtr> entries_;
  int walkers_ = 0;
  int pendingEmpty_ = 0;  // entries emptied during a walk, dropped when it ends
};

using ObjectListPtr = std::shared_ptr<ObjectList>;

// The number of filled (non-null) entries of an array of object references.
template <class Array>
int CountObjects(const Array& array) {
  int count = 0;
  for (const auto& entry : array) {
    if (entry) ++count;
  }
  return count;
}
