// The book drop's wait for A, played on the headless runner along the story's
// route of a new game: presses of A made while Tolvra's picture slides in or
// while the counter runs up to the wait are forgotten on the update that sees
// them, so the wait at scene frame 30 holds until a press made once it has
// begun; that press sets the counter to 61 on its own pass, and the drop
// fades up and hands back to play 20 passes later.
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/RunnerTrace.h"
#include "support/ScratchFolder.h"
#include "support/StoryKeys.h"

namespace {

using runner_trace::Trace;

// Along the story's route: the first pass with the drop state current (its
// counter held at 0 while the picture slides in), the last pass of the
// slide, and the first pass that ends with the counter at the wait (30).
constexpr int kDropFirst = 2497;
constexpr int kSlideLast = 2689;
constexpr int kWaitFirst = 2719;

// The story's key script up to the drop: every change before its first pass
// (Tolvra's dialog 16 closed), none of the presses that come after it.
std::string RouteToTheDrop() {
  std::istringstream lines(story_keys::StoryKeys());
  std::string script;
  for (std::string line; std::getline(lines, line);) {
    const bool change = !line.empty() && line[0] >= '0' && line[0] <= '9';
    if (change && std::stoi(line) < kDropFirst) script += line + "\n";
  }
  return script;
}

std::string Field(const runner_trace::TraceLine& line, const std::string& key) {
  const auto it = line.find(key);
  return it == line.end() ? "(none)" : it->second;
}

// One run of the route with the key changes `early` before the wait and a
// press of A on pass `press` once it has begun.
void PlayTheWait(const std::string& early, int press) {
  scratch::ScratchFolder root{"varnholt-book-drop"};
  runner_trace::CopyRooms(root.Path());
  const int frames = press + 22;
  const Trace t = runner_trace::PlayThrough(root.Path(), frames,
                                            RouteToTheDrop() + early + story_keys::TapsOf("A", {press}),
                                            "--new-game");
  ASSERT_EQ(t.size(), static_cast<size_t>(frames));

  // The route reaches the drop and its wait on the passes the cases are built on.
  ASSERT_EQ(Field(t[kDropFirst - 1], "state"), "GameState");
  ASSERT_EQ(Field(t[kDropFirst], "state"), "TolvraDropBookState");
  ASSERT_EQ(Field(t[kSlideLast], "scene"), "0");
  ASSERT_EQ(Field(t[kSlideLast + 1], "scene"), "1");

  // The wait holds, whatever was pressed before it, up to the pass of the press.
  for (int pass = kDropFirst; pass < press; ++pass) {
    ASSERT_EQ(Field(t[pass], "state"), "TolvraDropBookState") << "pass " << pass;
    if (pass >= kWaitFirst) {
      ASSERT_EQ(Field(t[pass], "scene"), "30") << "pass " << pass;
    }
  }
  // The press sets the counter to 61 on its own pass; the next update
  // resumes; frame 79 completes, and the pass after it is play again.
  EXPECT_EQ(Field(t[press], "scene"), "61");
  EXPECT_EQ(Field(t[press + 1], "scene"), "62");
  EXPECT_EQ(Field(t[press + 18], "scene"), "79");
  EXPECT_EQ(Field(t[press + 19], "state"), "TolvraDropBookState");
  EXPECT_EQ(Field(t[press + 20], "state"), "GameState");
  EXPECT_EQ(Field(t[press + 20], "fade"), "1");
}

TEST(BookDropWaitTest, OnlyAPressAfterTheWaitBeganEndsIt) {
  struct Case {
    const char* name;
    std::string early;  // key changes before the wait
    int press;          // the pass of the first press once the wait has begun
  } cases[] = {
      {"no press before the wait", "", kWaitFirst + 1},
      {"presses while the picture slides in",
       story_keys::TapsOf("A", {kDropFirst + 1, kDropFirst + 100, kSlideLast}), kWaitFirst + 60},
      {"presses while the counter runs to the wait",
       story_keys::TapsOf("A", {kSlideLast + 1, kSlideLast + 15, kWaitFirst}), kWaitFirst + 31},
      {"A held from the slide into the wait",
       std::to_string(kSlideLast - 10) + " A down\n" + std::to_string(kWaitFirst + 20) + " A up\n",
       kWaitFirst + 40},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PlayTheWait(c.early, c.press);
  }
}

}  // namespace
