// The decoded samples of one sound: 16-bit signed PCM, interleaved, one or
// two channels, at the sample rate of its file. A sound is either complete
// when it is made, or filled ahead of playback by a producer (a decoder on a
// thread of its own) that publishes how many frames are ready; the mixer
// only reads frames below that count.
//
// A sound being loaded starts without a format: its producer checks the file
// first and then settles it, either ready (format and length known) or
// failed. Samples that are filled later are kept in blocks made as they are
// written, so a file that claims more frames than it holds costs only what
// it really decodes. A sound that can be decoded again from its file lets
// go of its samples when the last channel playing it lets go of it, and is
// decoded again when it is next played.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace platform {

// Something that keeps writing into a sound's samples. Its destructor must
// stop the writing before it returns.
class SoundProducer {
 public:
  virtual ~SoundProducer() = default;
  // Called by a thread about to wait for the sound to settle: a producer
  // whose own thread has not begun may do that work on the caller's.
  virtual void LoadHere() {}
};

class Sound;
// Starts a producer that decodes `sound` again from its first frame.
using SoundRedecoder = std::function<std::unique_ptr<SoundProducer>(Sound& sound)>;

class Sound {
 public:
  enum class Outcome { kLoading, kReady, kFailed };

  // A complete sound: `samples` holds frames × channels values.
  Sound(int channels, int sampleRate, bool loop, std::vector<int16_t> samples);
  // A sound of `capacityFrames` frames, none of them ready yet.
  Sound(int channels, int sampleRate, bool loop, size_t capacityFrames);
  // A sound still being loaded: its producer settles it with Settle or Fail.
  explicit Sound(bool loop);
  ~Sound();

  Sound(const Sound&) = delete;
  Sound& operator=(const Sound&) = delete;

  // Where loading stands, without waiting.
  Outcome LoadOutcome() const { return outcome_.load(std::memory_order_acquire); }
  // Waits until loading has settled (main thread; the load may run on it;
  // never under a lock another thread needs); true when the sound is ready
  // to play.
  bool WaitLoaded() const;
  // Why the load failed (set before the failure is settled).
  const std::string& Error() const { return error_; }

  // The accessors below wait for a sound being loaded to settle.
  int Channels() const {
    AwaitSettled();
    return channels_;
  }
  int SampleRate() const {
    AwaitSettled();
    return sampleRate_;
  }
  bool Loop() const { return loop_; }
  // Where the sound was loaded from, without an "incbin::" prefix (empty for
  // a sound made in memory).
  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }

  // Frames the sound lasts. Fixed when it settles unless a producer ends
  // the sound early.
  size_t Length() const {
    AwaitSettled();
    return length_.load(std::memory_order_acquire);
  }
  // Frames that may be read (never more than Length()).
  size_t Ready() const {
    AwaitSettled();
    return ready_.load(std::memory_order_acquire);
  }
  // While a producer still writes (and may still end the sound early); a
  // sound being loaded counts as produced from the start.
  bool Producing() const { return producing_.load(std::memory_order_acquire); }
  // Waits until frame `frame` is ready or the sound has ended before it.
  void WaitForFrame(size_t frame) const;
  // One value of a ready frame.
  int16_t Sample(size_t frame, int channel) const {
    const size_t channels = static_cast<size_t>(channels_);
    if (data_) return data_[frame * channels + static_cast<size_t>(channel)];
    return blocks_[frame >> kBlockShift][(frame & kBlockMask) * channels + static_cast<size_t>(channel)];
  }

  // Producer side. Gives a sound being loaded its format and room for
  // `capacityFrames` frames (it is not ready before MarkReady).
  void Settle(int channels, int sampleRate, size_t capacityFrames);
  // Settles a sound being loaded as failed, for the reason given.
  void Fail(std::string error);
  // Ends the loading of a settled sound: from now on it plays.
  void MarkReady();
  // Where frame `frame` is written, for frames not yet ready; the frames up
  // to WritableFrames(frame) later lie after it in memory.
  int16_t* FrameData(size_t frame);
  size_t WritableFrames(size_t frame) const;
  size_t Capacity() const { return capacity_; }
  // Frames [0, readyFrames) are written and may be read from now on.
  void Publish(size_t readyFrames);
  // Ends the sound after `length` frames (no more than are ready).
  void EndAt(size_t length);
  // The producer has written its last frame.
  void FinishProducing();
  // Keeps `producer` until the sound is destroyed or lets go of its
  // samples; it is stopped before the samples go away.
  void SetProducer(std::unique_ptr<SoundProducer> producer);
  // Makes the sound one that lets go of its samples when no channel plays
  // it, and is decoded again by `redecoder` when it is played next.
  void SetRedecoder(SoundRedecoder redecoder);

  // Mixer side, main thread: a channel starts or stops holding the sound.
  void BeginPlay();
  void EndPlay();

 private:
  static constexpr size_t kBlockShift = 14;
  static constexpr size_t kBlockFrames = size_t{1} << kBlockShift;
  static constexpr size_t kBlockMask = kBlockFrames - 1;

  void AwaitSettled() const {
    if (outcome_.load(std::memory_order_acquire) == Outcome::kLoading) WaitLoaded();
  }
  void MakeBlockTable(size_t capacityFrames);
  // Block `index` of the samples, made when it is first asked for.
  int16_t* Block(size_t index);
  void ReleaseSamples();
  // Wakes the waits above after a change of the counts or the outcome.
  void Notify();
  // Sets producing_, keeping the count of sounds with a producer at work.
  void SetProducing(bool producing);

  int channels_ = 0;
  int sampleRate_ = 0;
  bool loop_;
  std::string name_;
  std::string error_;
  std::atomic<Outcome> outcome_;
  // A complete sound keeps the vector it was made with; one filled later
  // gets blocks that are not cleared first (no frame is read before it is
  // written).
  std::vector<int16_t> complete_;
  const int16_t* data_ = nullptr;
  std::unique_ptr<std::unique_ptr<int16_t[]>[]> blocks_;
  size_t blockCount_ = 0;
  size_t capacity_ = 0;
  std::atomic<size_t> length_{0};
  std::atomic<size_t> ready_{0};
  std::atomic<bool> producing_{false};
  std::unique_ptr<SoundProducer> producer_;
  SoundRedecoder redecoder_;
  int plays_ = 0;
  bool released_ = false;
  mutable std::mutex waitMutex_;
  mutable std::condition_variable changed_;
};

// Bytes of decoded samples held by all sounds alive (a figure for tests and
// benchmarks).
size_t SoundSampleBytes();

// Waits until no sound alive has a producer still writing into it: every
// decoder thread has written its last frame, failed, or been stopped. Then
// SoundSampleBytes no longer moves until the main thread plays, stops or
// loads a sound. Main thread only (it waits on the decoder threads).
void WaitForSoundProducers();

}  // namespace platform
