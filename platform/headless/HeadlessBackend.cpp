// The headless backend: no window and no pacing. Keys come from a script,
// and the audio clock advances 1/60 s per presented pass, so a run depends
// only on its script.
#include <algorithm>
#include <utility>

#include "platform/AudioOutput.h"
#include "platform/Backend.h"
#include "platform/Keyboard.h"

namespace platform {
namespace {

constexpr double kSecondsPerPass = 1.0 / 60.0;

class HeadlessBackend : public Backend {
 public:
  explicit HeadlessBackend(HeadlessOptions options) : options_(std::move(options)) {
    std::stable_sort(options_.keys.begin(), options_.keys.end(),
                     [](const ScriptedKey& a, const ScriptedKey& b) { return a.frame < b.frame; });
    StartAudio(false);
  }

  ~HeadlessBackend() override { StopAudio(); }

  bool OpenWindow(int width, int height, int, const std::string&) override {
    return width > 0 && height > 0;
  }
  void CloseWindow() override {}
  void HideMouse() override {}

  void Present(const PixelBuffer& backBuffer) override {
    int pass = presented_++;
    AdvanceAudio(kSecondsPerPass);
    if (options_.afterPresent) options_.afterPresent(pass, backBuffer);
    if (options_.maxFrames >= 0 && presented_ >= options_.maxFrames) terminate_ = true;
  }

  // Pass N runs after N presents, so it sees every change scripted for
  // frames up to N.
  void PumpEvents() override {
    while (nextKey_ < options_.keys.size() && options_.keys[nextKey_].frame <= presented_) {
      const ScriptedKey& key = options_.keys[nextKey_++];
      OnKeyEvent(key.virtualKey, key.down, false);
    }
  }

  bool TerminateRequested() override {
    return terminate_ || (options_.maxFrames >= 0 && presented_ >= options_.maxFrames);
  }

 private:
  HeadlessOptions options_;
  size_t nextKey_ = 0;
  int presented_ = 0;
  bool terminate_ = false;
};

}  // namespace

std::unique_ptr<Backend> CreateHeadlessBackend(HeadlessOptions options) {
  return std::make_unique<HeadlessBackend>(std::move(options));
}

}  // namespace platform
