#include "platform/SoundData.h"

#include <algorithm>
#include <utility>

namespace platform {

Sound::Sound(int channels, int sampleRate, bool loop, std::vector<int16_t> samples)
    : channels_(channels),
      sampleRate_(sampleRate),
      loop_(loop),
      complete_(std::move(samples)),
      data_(complete_.data()),
      capacity_(complete_.size() / static_cast<size_t>(channels)),
      length_(capacity_),
      ready_(capacity_) {}

Sound::Sound(int channels, int sampleRate, bool loop, size_t capacityFrames)
    : channels_(channels),
      sampleRate_(sampleRate),
      loop_(loop),
      filled_(new int16_t[capacityFrames * static_cast<size_t>(channels)]),
      data_(filled_.get()),
      capacity_(capacityFrames),
      length_(capacityFrames),
      ready_(0) {}

Sound::~Sound() {
  // The producer writes into the samples: stop it first.
  producer_.reset();
}

void Sound::Publish(size_t readyFrames) {
  ready_.store(std::min(readyFrames, Capacity()), std::memory_order_release);
}

void Sound::EndAt(size_t length) {
  length = std::min(length, Ready());
  length_.store(length, std::memory_order_release);
  ready_.store(length, std::memory_order_release);
}

void Sound::SetProducer(std::unique_ptr<SoundProducer> producer) { producer_ = std::move(producer); }

}  // namespace platform
