// Which sounds loop, seen in the runner's `playing` field: every looping
// track (the title's, the file select's, the awakening's and Tolvra's)
// still plays on its channel half its length again after its own end, and
// every other sound stops within its own length; the tracks whose end the
// scenes wait for play exactly their length.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "SoundRuns.h"
#include "support/RunnerTrace.h"

namespace {

using runner_trace::PlayedSpan;
using sound_runs::FirstStart;
using sound_runs::TapsOf;

// The tracks that are loaded with looping on.
const std::vector<std::string> kLooping = {"music/qmxTitleScreenLoop.ogg", "music/qmxFileSelect.ogg",
                                           "music/qmxSivrel.ogg", "music/qmxTolvra.ogg"};

bool Loops(const std::string& name) { return std::find(kLooping.begin(), kLooping.end(), name) != kLooping.end(); }

size_t Passes(const PlayedSpan& span) { return span.last - span.first + 1; }

// The passes a looping track must still play from its start: its length
// and half again.
size_t WellPast(const std::string& name) { return sound_runs::FramesOf(name) * 3 / 2 / sound_runs::kFramesPerPass; }

// The slowest rate `span`'s channel plays at.
float SlowestRate(const runner_trace::Trace& trace, const PlayedSpan& span) {
  float slowest = 1.0f;
  for (size_t pass = span.first; pass <= span.last; ++pass) {
    for (const runner_trace::PlayingChannel& channel : runner_trace::Playing(trace[pass])) {
      if (channel.channel == span.channel) slowest = std::min(slowest, std::stof(channel.rate));
    }
  }
  return slowest;
}

// Every span of a sound that does not loop lasts no longer than the sound
// at the slowest rate its channel plays.
void ExpectOneShotsStop(const runner_trace::Trace& trace) {
  std::map<std::string, size_t> frames;
  for (const PlayedSpan& span : runner_trace::PlayedSpans(trace)) {
    if (Loops(span.name)) continue;
    if (!frames.count(span.name)) frames[span.name] = sound_runs::FramesOf(span.name);
    const size_t bound = static_cast<size_t>(static_cast<float>(sound_runs::PassesListed(frames[span.name])) /
                                             SlowestRate(trace, span)) + 1;
    EXPECT_LE(Passes(span), bound) << span.name << " on channel " << span.channel << " from pass " << span.first
                                   << " plays on past its own length";
  }
}

// The span of `name` that begins on pass `start`.
const PlayedSpan* SpanFrom(const std::vector<PlayedSpan>& spans, const std::string& name, long start) {
  for (const PlayedSpan& span : spans) {
    if (span.name == name && static_cast<long>(span.first) == start) return &span;
  }
  return nullptr;
}

// A looping track started on pass `start` still plays, on the same
// channel, `WellPast` passes later.
void ExpectLoops(const runner_trace::Trace& trace, const std::string& name, long start) {
  ASSERT_GE(start, 0) << name << " never starts";
  const std::vector<PlayedSpan> spans = runner_trace::PlayedSpans(trace);
  const PlayedSpan* span = SpanFrom(spans, name, start);
  ASSERT_NE(span, nullptr) << name << " is not playing on the pass it starts, " << start;
  EXPECT_GE(span->last, static_cast<size_t>(start) + WellPast(name))
      << name << " started on pass " << start << " stopped after pass " << span->last << ", "
      << sound_runs::FramesOf(name) / sound_runs::kFramesPerPass << " passes being its own length";
}

// Start on pass 60 enters the title at its frame 694 with its introduction
// track on pass 61; the looping track follows it. Start, once the looping
// track has played half its length again, leads to the file select, whose
// music is then left to play for half its length again.
TEST(LoopingTest, TheTitleAndTheFileSelectMusic) {
  const size_t intro = sound_runs::FramesOf("music/qmxTitleScreenIntro.ogg");
  const int loopStart = 61 + static_cast<int>((intro + sound_runs::kFramesPerPass - 1) / sound_runs::kFramesPerPass);
  const int start = loopStart + static_cast<int>(WellPast("music/qmxTitleScreenLoop.ogg")) + 10;
  const int frames = start + 40 + static_cast<int>(WellPast("music/qmxFileSelect.ogg")) + 10;
  const runner_trace::Trace trace = sound_runs::Play("", TapsOf("F", {60, start}), frames);
  ASSERT_EQ(trace.size(), static_cast<size_t>(frames));
  ASSERT_EQ(FirstStart(trace, 0, "music/qmxTitleScreenLoop.ogg"), loopStart);
  ExpectLoops(trace, "music/qmxTitleScreenLoop.ogg", loopStart);
  ExpectLoops(trace, "music/qmxFileSelect.ogg", FirstStart(trace, static_cast<size_t>(start), "music/qmxFileSelect.ogg"));
  ExpectOneShotsStop(trace);
}

// The awakening's music, with its dialog left open until the music has
// played half its length again; it stops with the scene at its frame 500.
TEST(LoopingTest, TheAwakeningMusic) {
  constexpr int kMusic = 252;  // the scene, current from pass 250, starts it on its frame 1
  const int close = kMusic + static_cast<int>(WellPast("music/qmxSivrel.ogg")) + 10;
  const int frames = close + 200;
  const runner_trace::Trace trace = sound_runs::Play("", TapsOf("F", {60, 120}) + TapsOf("A", {200, 230, close}), frames);
  ASSERT_EQ(trace.size(), static_cast<size_t>(frames));
  ASSERT_EQ(FirstStart(trace, 0, "music/qmxSivrel.ogg"), kMusic);
  ASSERT_EQ(sound_runs::Field(trace, static_cast<size_t>(close) - 1, "dialog"), "1");
  ExpectLoops(trace, "music/qmxSivrel.ogg", kMusic);
  EXPECT_EQ(sound_runs::Field(trace, static_cast<size_t>(frames) - 1, "playing").find("qmxSivrel"), std::string::npos)
      << "the scene stops its music when play begins";
  ExpectOneShotsStop(trace);
}

// Tolvra's music, from dialog 10 of the first rooms to the touch of her
// book (the route of the story through the first rooms).
TEST(LoopingTest, TolvrasMusic) {
  constexpr int kFrames = 4560;
  const runner_trace::Trace trace = sound_runs::Play("--new-game", sound_runs::StoryKeys(), kFrames);
  ASSERT_EQ(trace.size(), static_cast<size_t>(kFrames));
  ExpectLoops(trace, "music/qmxTolvra.ogg", FirstStart(trace, 0, "music/qmxTolvra.ogg"));
  ASSERT_GE(FirstStart(trace, 0, "music/qmxIntro.ogg"), 0) << "the story ends in the opening";
  EXPECT_EQ(sound_runs::Field(trace, static_cast<size_t>(kFrames) - 1, "playing").find("qmxTolvra"),
            std::string::npos)
      << "the music stops at the end of the story";
  ExpectOneShotsStop(trace);
}

// Left alone from power-on: every sound of the opening and the title stops
// within its length, and the tracks the scenes wait for (the opening's
// first, the title's first and its introduction) play exactly their
// length, on one channel each.
TEST(LoopingTest, TheOpeningsTracksPlayTheirLengthAndStop) {
  constexpr int kFrames = 4800;
  const runner_trace::Trace trace = sound_runs::Play("", "", kFrames);
  ASSERT_EQ(trace.size(), static_cast<size_t>(kFrames));
  ExpectOneShotsStop(trace);
  const std::vector<PlayedSpan> spans = runner_trace::PlayedSpans(trace);
  for (const char* name : {"music/qmxIntro.ogg", "music/qmxIntro3.ogg", "music/qmxTitleScreenIntro.ogg"}) {
    const PlayedSpan* span = SpanFrom(spans, name, FirstStart(trace, 0, name));
    ASSERT_NE(span, nullptr) << name;
    EXPECT_EQ(Passes(*span), sound_runs::PassesListed(sound_runs::FramesOf(name))) << name;
  }
}

}  // namespace
