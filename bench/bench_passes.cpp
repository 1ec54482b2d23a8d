// Whole passes of the real game (update, draw, post-process, present on the
// headless backend) beside a bare loop, each printed as a ratio to the bare
// loop's CPU time per pass:
//   opening   the first 3700 passes from power-on: credits, pictures, the
//             relic room under its steady wave
//   walk      a new game: the ripple, then four room scrolls (3000 passes)
//   warp      a new game: the ripple, then a map warp (passes 0 to 449, all
//             of them distorted)
// each at zoom 1 to 4, and a long run of 20,000 passes (new game, scrolls,
// a warp every 2000 passes) at zoom 3 whose slowest passes are counted.
// The bare loop draws 90 opaque 16 x 16 tiles with the mask rule into a
// 160 x 144 frame, scales it by 3 into a 480 x 432 buffer and clears that:
// the least a pass of this game can do, written plainly.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "core/GameMain.h"
#include "core/GameManager.h"
#include "core/Globals.h"
#include "core/ResourceManager.h"
#include "core/RunnerHooks.h"
#include "platform/Backend.h"
#include "platform/Embedded.h"
#include "platform/Startup.h"

namespace fs = std::filesystem;

namespace {

// ---- the bare loop ----

class BareLoop {
 public:
  BareLoop() : tile_(16 * 16), frame_(160 * 144), window_(480 * 432) {
    for (size_t i = 0; i < tile_.size(); ++i) tile_[i] = 0xFF000000u | static_cast<uint32_t>(i * 2654435761u >> 8);
  }
  void Pass() {
    for (int t = 0; t < 90; ++t) {  // a 10 x 9 grid of tiles fills the frame
      const int x0 = (t % 10) * 16, y0 = (t / 10) * 16;
      for (int y = 0; y < 16; ++y) {
        const uint32_t* src = &tile_[static_cast<size_t>(y) * 16];
        uint32_t* dst = &frame_[static_cast<size_t>(y0 + y) * 160 + x0];
        for (int x = 0; x < 16; ++x) {
          if ((src[x] >> 24) >= 128) dst[x] = src[x] | 0xFF000000u;
        }
      }
    }
    for (int y = 0; y < 144; ++y) {  // each frame row becomes three window rows
      const uint32_t* src = &frame_[static_cast<size_t>(y) * 160];
      uint32_t* dst = &window_[static_cast<size_t>(y) * 3 * 480];
      for (int x = 0; x < 160; ++x) dst[3 * x] = dst[3 * x + 1] = dst[3 * x + 2] = src[x];
      std::copy(dst, dst + 480, dst + 480);
      std::copy(dst, dst + 480, dst + 960);
    }
    benchmark::DoNotOptimize(window_.data());
    std::fill(window_.begin(), window_.end(), 0xFFF8F8F8u);
    benchmark::ClobberMemory();
  }

 private:
  std::vector<uint32_t> tile_, frame_, window_;
};

// ---- the game ----

struct Warp {
  int pass;  // requested before this pass
  int map, room;
};

struct Scenario {
  bool newGame;
  std::vector<platform::ScriptedKey> keys;
  std::vector<Warp> warps;
  int passes;
};

void Hold(std::vector<platform::ScriptedKey>& keys, int key, int from, int to) {
  keys.push_back({from, key, true});
  keys.push_back({to, key, false});
}

// From the start place of room 194: right into room 195 and back, down
// column 4 into room 210 and back up (scrolls from passes 207, 344, 544, 776).
void FourScrolls(std::vector<platform::ScriptedKey>& keys, int at) {
  constexpr int kRight = 0x27, kLeft = 0x25, kUp = 0x26, kDown = 0x28;
  Hold(keys, kRight, at + 120, at + 300);
  Hold(keys, kLeft, at + 302, at + 473);
  Hold(keys, kDown, at + 475, at + 700);
  Hold(keys, kUp, at + 702, at + 900);
}

Scenario Opening() { return {false, {}, {}, 3700}; }

Scenario Walk() {
  Scenario walk{true, {}, {}, 3000};
  FourScrolls(walk.keys, 0);
  return walk;
}

Scenario WarpScenario() { return {true, {}, {{121, 2, 193}}, 450}; }

Scenario LongPlay() {
  Scenario play{true, {}, {}, 20000};
  FourScrolls(play.keys, 0);
  for (int pass = 2000, room = 193; pass < play.passes; pass += 2000, room = room == 193 ? 194 : 193) {
    play.warps.push_back({pass, 2, room});
  }
  return play;
}

// A folder of its own with the rooms and a settings file of the zoom: the
// game as it starts beside its executable.
class Root {
 public:
  Root() {
    path_ = fs::temp_directory_path() / ("varnholt-bench-" + std::to_string(std::random_device{}()));
    fs::create_directories(path_);
    fs::copy(fs::path(platform::ExecutableFolder()) / "Rooms", path_ / "Rooms", fs::copy_options::recursive);
    fs::current_path(path_);
  }
  ~Root() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
  }
  void SetZoom(int zoom) const {
    std::ofstream(path_ / "settings.txt") << "1\n1\n" << zoom << "\n65\n83\n70\n68\n38\n40\n37\n39\n81\n";
  }

 private:
  fs::path path_;
};

Root& TheRoot() {
  static Root root;
  return root;
}

// The start-up sequence on a fresh headless backend, then the first step of
// the frame loop (the opening or a new game).
void StartGame(const Scenario& scenario, int zoom) {
  TheRoot().SetZoom(zoom);
  ResetGameValues();
  platform::HeadlessOptions options;
  options.keys = scenario.keys;
  const std::vector<Warp> warps = scenario.warps;
  options.afterPresent = [warps](int pass, const platform::PixelBuffer&) {
    for (const Warp& warp : warps) {
      if (warp.pass == pass + 1) RequestMapWarp(warp.map, warp.room);
    }
  };
  platform::SetBackend(platform::CreateHeadlessBackend(std::move(options)));
  // The resource tables load once per process; every start after the first
  // takes the tables of the first.
  static std::shared_ptr<ResourceManager> resources;
  StartUp();
  if (resources) {
    gResources = resources;
    gResourcesLoaded = 1;
    gCurrentTileset = gResources->_tiles[0];
  }
  LoadResourcesOrAbort();
  resources = gResources;
  if (scenario.newGame) {
    gGameManager->BeginGame();
  } else {
    gGameManager->Intro();
  }
}

// Passes per iteration of each benchmark, by its function's name.
const std::map<std::string, int>& PassesOf() {
  static const std::map<std::string, int> passes{{"BM_BareLoop", 1},
                                                 {"BM_Opening", Opening().passes},
                                                 {"BM_Walk", Walk().passes},
                                                 {"BM_Warp", WarpScenario().passes},
                                                 {"BM_LongPlayPasses", LongPlay().passes}};
  return passes;
}

void BM_BareLoop(benchmark::State& state) {
  BareLoop loop;
  for (auto _ : state) loop.Pass();
}

void RunScenario(benchmark::State& state, const Scenario& scenario) {
  const int zoom = static_cast<int>(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    StartGame(scenario, zoom);
    state.ResumeTiming();
    for (int pass = 0; pass < scenario.passes; ++pass) gGameManager->RunPass();
  }
}

void BM_Opening(benchmark::State& state) { RunScenario(state, Opening()); }
void BM_Walk(benchmark::State& state) { RunScenario(state, Walk()); }
void BM_Warp(benchmark::State& state) { RunScenario(state, WarpScenario()); }

// 20,000 passes at zoom 3, each timed on the wall clock: the slowest pass
// and the number of passes over 4 ms and over 16 ms.
void BM_LongPlayPasses(benchmark::State& state) {
  const Scenario play = LongPlay();
  double slowest = 0.0, over4 = 0.0, over16 = 0.0;
  for (auto _ : state) {
    state.PauseTiming();
    StartGame(play, 3);
    state.ResumeTiming();
    for (int pass = 0; pass < play.passes; ++pass) {
      const auto start = std::chrono::steady_clock::now();
      gGameManager->RunPass();
      const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
      slowest = std::max(slowest, ms);
      over4 += ms > 4.0 ? 1.0 : 0.0;
      over16 += ms > 16.0 ? 1.0 : 0.0;
    }
  }
  state.counters["slowest_ms"] = slowest;
  state.counters["over_4ms"] = benchmark::Counter(over4, benchmark::Counter::kAvgIterations);
  state.counters["over_16ms"] = benchmark::Counter(over16, benchmark::Counter::kAvgIterations);
}

BENCHMARK(BM_BareLoop)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Opening)->DenseRange(1, 4)->Iterations(2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Walk)->DenseRange(1, 4)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Warp)->DenseRange(1, 4)->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LongPlayPasses)->Iterations(1)->Unit(benchmark::kMillisecond);

// The usual console table, then each benchmark's CPU time per pass and its
// ratio to the bare loop's.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.run_type != Run::RT_Iteration || run.iterations == 0) continue;
      const std::string name = run.benchmark_name();
      const auto passes = PassesOf().find(run.run_name.function_name);
      if (passes == PassesOf().end()) continue;
      perPass_.push_back({name, run.cpu_accumulated_time / static_cast<double>(run.iterations) /
                                    passes->second * 1e6});
    }
  }
  void Finalize() override {
    ConsoleReporter::Finalize();
    double bare = 0.0;
    for (const auto& [name, us] : perPass_) {
      if (name.rfind("BM_BareLoop", 0) == 0) bare = us;
    }
    std::printf("\n%-28s %14s %10s\n", "CPU per pass", "microseconds", "x bare");
    for (const auto& [name, us] : perPass_) {
      std::printf("%-28s %14.2f %10.2f\n", name.c_str(), us, bare > 0.0 ? us / bare : 0.0);
    }
  }

 private:
  std::vector<std::pair<std::string, double>> perPass_;
};

}  // namespace

int main(int argc, char** argv) {
  platform::RegisterEmbeddedFiles();
  TheRoot();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  platform::SetBackend(nullptr);
  return 0;
}
