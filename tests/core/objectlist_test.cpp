// The object list: typed walks, removal by identity and changes during a walk.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/Object.h"

namespace {

struct Named : Object {
  explicit Named(std::string n) : name(std::move(n)) {}
  std::string name;
};
struct Other : Object {};

// Walks with ForEach<Named>, so entries of any other type are passed over and the names come out
// in list order.
std::vector<std::string> Names(ObjectList& list) {
  std::vector<std::string> names;
  list.ForEach<Named>([&](const std::shared_ptr<Named>& n) { names.push_back(n->name); });
  return names;
}

TEST(ObjectList, WalksVisitOnlyTheNamedTypeInOrder) {
  ObjectList list;
  list.AddLast(std::make_shared<Named>("b"));
  list.AddLast(std::make_shared<Other>());
  list.AddFirst(std::make_shared<Named>("a"));
  // The null entry is not stored: five adds leave four entries, and the walk below meets a, b, c
  // without a gap.
  list.AddLast(nullptr);  // ignored
  list.AddLast(std::make_shared<Named>("c"));
  EXPECT_EQ(Names(list), (std::vector<std::string>{"a", "b", "c"}));
  // Count covers entries of every type, here three Named and one Other.
  EXPECT_EQ(list.Count(), 4);
  EXPECT_EQ(list.First<Named>()->name, "a");
  EXPECT_EQ(list.Last<Named>()->name, "c");
  EXPECT_EQ(list.All<Other>().size(), 1u);
}

TEST(ObjectList, RemoveByIdentity) {
  ObjectList list;
  auto a = std::make_shared<Named>("x");
  // Same name as a but a different object, so Remove and Contains must go by pointer identity
  // rather than by content.
  auto b = std::make_shared<Named>("x");
  list.AddLast(a);
  list.AddLast(b);
  EXPECT_TRUE(list.Remove(b));
  // The second Remove finds nothing, because b already left the list.
  EXPECT_FALSE(list.Remove(b));
  EXPECT_TRUE(list.Contains(a.get()));
  EXPECT_FALSE(list.Contains(b.get()));
  EXPECT_EQ(list.Count(), 1);
  list.Clear();
  EXPECT_EQ(list.Count(), 0);
}

TEST(ObjectList, ChangesDuringAWalk) {
  ObjectList list;
  auto a = std::make_shared<Named>("a");
  auto b = std::make_shared<Named>("b");
  auto c = std::make_shared<Named>("c");
  list.AddLast(a);
  list.AddLast(b);
  list.AddLast(c);
  std::vector<std::string> visited;
  list.ForEach<Named>([&](const std::shared_ptr<Named>& n) {
    visited.push_back(n->name);
    if (n == a) {
      list.Remove(a);   // the entry under the walk
      list.Remove(b);   // one ahead: not visited
      list.AddFirst(std::make_shared<Named>("front"));  // behind the walk
      list.AddLast(std::make_shared<Named>("end"));     // still ahead
      // a and b are gone and front and end were added, so c, front and end make three.
      EXPECT_EQ(list.Count(), 3);
    }
  });
  // The walk skips b, removed ahead of it, and reaches end, added ahead of it; front, added behind
  // it, is never visited.
  EXPECT_EQ(visited, (std::vector<std::string>{"a", "c", "end"}));
  EXPECT_EQ(Names(list), (std::vector<std::string>{"front", "c", "end"}));
  EXPECT_EQ(list.Count(), 3);
}

TEST(ObjectList, ClearDuringAWalkEndsIt) {
  ObjectList list;
  for (const char* n : {"a", "b", "c"}) list.AddLast(std::make_shared<Named>(n));
  int visits = 0;
  list.ForEach<Named>([&](const std::shared_ptr<Named>&) {
    ++visits;
    // Clearing inside the callback ends the walk after its first visit, and the list still accepts
    // new entries afterwards.
    list.Clear();
  });
  EXPECT_EQ(visits, 1);
  EXPECT_EQ(list.Count(), 0);
  list.AddLast(std::make_shared<Named>("d"));
  EXPECT_EQ(Names(list), (std::vector<std::string>{"d"}));
}

}  // namespace
