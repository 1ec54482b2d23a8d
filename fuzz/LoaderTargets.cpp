// The picture and sound loaders, fed from an embedded entry that points at
// the input: the same path the game's own assets take.
#include <string>

#include "fuzz/FuzzTargets.h"
#include "platform/DebugLog.h"
#include "platform/Embedded.h"
#include "platform/Image.h"
#include "platform/Sound.h"
#include "platform/SoundData.h"

namespace fuzz {
namespace {

constexpr const char* kName = "fuzz/input";

// Where read samples go, so that the reads are not optimised away.
volatile int gSink = 0;

// Registers the input under kName for the length of one call.
class Registered {
 public:
  Registered(const uint8_t* data, size_t size) {
    // Nearly every input is refused: the reasons stay in the debug log.
    platform::ShowLoadFailures(false);
    static const unsigned char kEmpty = 0;
    platform::RegisterEmbeddedFile(kName, size ? data : &kEmpty, size);
  }
  ~Registered() { platform::UnregisterEmbeddedFile(kName); }
  Registered(const Registered&) = delete;
  Registered& operator=(const Registered&) = delete;

  std::string Location() const { return std::string("incbin::") + kName; }
};

Outcome LoadAndRead(const uint8_t* data, size_t size) {
  Registered input(data, size);
  platform::SoundPtr sound = platform::LoadSound(input.Location(), false);
  if (!sound || !sound->WaitLoaded()) return Outcome::kRefused;
  // Every sample is read as the mixer would read it, waiting for the
  // decoder thread where it has not got that far yet, so that the whole
  // file is decoded before the input goes away.
  for (size_t frame = 0;; ++frame) {
    sound->WaitForFrame(frame);
    if (frame >= sound->Ready()) break;
    for (int channel = 0; channel < sound->Channels(); ++channel) gSink = sound->Sample(frame, channel);
  }
  return Outcome::kLoaded;
}

}  // namespace

Outcome Png(const uint8_t* data, size_t size) {
  Registered input(data, size);
  const platform::ImagePtr picture = platform::LoadImage(input.Location(), platform::kImageMasked);
  platform::LoadAnimImage(input.Location(), 16, 16, 0, 1, platform::kImageDefault);
  return picture ? Outcome::kLoaded : Outcome::kRefused;
}

Outcome Wav(const uint8_t* data, size_t size) { return LoadAndRead(data, size); }

Outcome Ogg(const uint8_t* data, size_t size) { return LoadAndRead(data, size); }

}  // namespace fuzz
