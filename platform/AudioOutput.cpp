// Feeds the mixer to an SDL audio device, or, without one, advances it by
// the frame clock. With a device open the channels advance only as the
// device consumes sound, and the frame clock does nothing.
#include "platform/AudioOutput.h"

#include <SDL.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <utility>

#include "platform/AudioLog.h"
#include "platform/DebugLog.h"
#include "platform/ThreadChecks.h"
#include "platform/Mixer.h"

namespace platform {
namespace {

constexpr Uint16 kDeviceFrames = 1024;
constexpr size_t kClockChunkFrames = 1024;

SDL_AudioDeviceID gDevice = 0;
// Output frames owed to the clock but not yet mixed (below one frame).
double gClockRemainder = 0.0;
MixedFramesSink gSink;

void SDLCALL FillDevice(void*, Uint8* stream, int bytes) {
  TheMixer().Mix(reinterpret_cast<int16_t*>(stream), static_cast<size_t>(bytes) / 4);
}

// Opens the default device in our own format (SDL converts if it must).
bool OpenDevice() {
  SDL_AudioSpec want{};
  want.freq = Mixer::kOutputRate;
  want.format = AUDIO_S16SYS;
  want.channels = 2;
  want.samples = kDeviceFrames;
  want.callback = FillDevice;
  SDL_AudioSpec have{};
  gDevice = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (gDevice == 0) return false;
  SDL_PauseAudioDevice(gDevice, 0);
  return true;
}

bool InitAudioAndOpen() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  if (OpenDevice()) {
    DebugLog(std::string("StartAudio: mixing on the ") + SDL_GetCurrentAudioDriver() + " audio driver");
    return true;
  }
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  return false;
}

}  // namespace

void StartAudio(bool useDevice) {
  ExpectMainThread();
  StopAudio();
  TheMixer().SetWaitForDecoding(!useDevice);
  if (!useDevice) return;
  if (InitAudioAndOpen()) return;
  DebugLog(std::string("StartAudio: no audio device (") + SDL_GetError() + "); trying the dummy driver");
  SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
  bool opened = InitAudioAndOpen();
  SDL_ResetHint(SDL_HINT_AUDIODRIVER);
  if (!opened) DebugLog(std::string("StartAudio: no dummy audio device either (") + SDL_GetError() + "); silent");
}

void StopAudio() {
  ExpectMainThread();
  if (gDevice == 0) return;
  SDL_CloseAudioDevice(gDevice);
  gDevice = 0;
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AdvanceAudio(double seconds) {
  ExpectMainThread();
  FlushAudioLog();
  if (gDevice != 0 || !(seconds > 0.0) || !std::isfinite(seconds)) return;
  // The small tolerance keeps a step such as 1/60 s at exactly 735 frames
  // although 1/60 is not exact in binary.
  double owed = gClockRemainder + seconds * Mixer::kOutputRate;
  double whole = std::floor(owed + 1e-6);
  gClockRemainder = owed - whole;
  int16_t scratch[kClockChunkFrames * 2];
  for (double left = whole; left > 0.0;) {
    size_t n = static_cast<size_t>(std::min(left, static_cast<double>(kClockChunkFrames)));
    TheMixer().Mix(scratch, n);
    if (gSink) gSink(scratch, n);
    left -= static_cast<double>(n);
  }
}

void SetMixedFramesSink(MixedFramesSink sink) {
  ExpectMainThread();
  gSink = std::move(sink);
}

}  // namespace platform
