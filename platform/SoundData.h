// The decoded samples of one sound: 16-bit signed PCM, interleaved, one or
// two channels, at the sample rate of its file. A sound is either complete
// when it is made, or filled ahead of playback by a producer (a decoder on a
// thread of its own) that publishes how many frames are ready; the mixer
// only reads frames below that count.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace platform {

// Something that keeps writing into a sound's samples. Its destructor must
// stop the writing before it returns.
class SoundProducer {
 public:
  virtual ~SoundProducer() = default;
};

class Sound {
 public:
  // A complete sound: `samples` holds frames × channels values.
  Sound(int channels, int sampleRate, bool loop, std::vector<int16_t> samples);
  // A sound with room for `capacityFrames` frames, none of them ready yet.
  Sound(int channels, int sampleRate, bool loop, size_t capacityFrames);
  ~Sound();

  Sound(const Sound&) = delete;
  Sound& operator=(const Sound&) = delete;

  int Channels() const { return channels_; }
  int SampleRate() const { return sampleRate_; }
  bool Loop() const { return loop_; }
  // Where the sound was loaded from, without an "incbin::" prefix (empty for
  // a sound made in memory).
  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }

  // Frames the sound lasts. Fixed at creation unless a producer ends the
  // sound early.
  size_t Length() const { return length_.load(std::memory_order_acquire); }
  // Frames that may be read (never more than Length()).
  size_t Ready() const { return ready_.load(std::memory_order_acquire); }
  // One value of a ready frame.
  int16_t Sample(size_t frame, int channel) const {
    return data_[frame * static_cast<size_t>(channels_) + static_cast<size_t>(channel)];
  }

  // Producer side: where frame `frame` is written, for frames not yet ready.
  int16_t* FrameData(size_t frame) { return data_ + frame * static_cast<size_t>(channels_); }
  size_t Capacity() const { return capacity_; }
  // Frames [0, readyFrames) are written and may be read from now on.
  void Publish(size_t readyFrames);
  // Ends the sound after `length` frames (no more than are ready).
  void EndAt(size_t length);
  // Keeps `producer` until the sound is destroyed; it is stopped before the
  // samples go away.
  void SetProducer(std::unique_ptr<SoundProducer> producer);

 private:
  int channels_;
  int sampleRate_;
  bool loop_;
  std::string name_;
  // A complete sound keeps the vector it was made with; one filled later
  // gets a buffer that is not cleared first (clearing megabytes would cost
  // the caller milliseconds, and no frame is read before it is written).
  std::vector<int16_t> complete_;
  std::unique_ptr<int16_t[]> filled_;
  int16_t* data_;
  size_t capacity_;
  std::atomic<size_t> length_;
  std::atomic<size_t> ready_;
  std::unique_ptr<SoundProducer> producer_;
};

}  // namespace platform
