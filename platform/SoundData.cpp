/*
 * Keeps one sound's decoded PCM, either in the vector it was built with or in blocks of
 * kBlockFrames frames that are made as a producer writes and publishes them. Two atomic counts
 * bound what readers see: ready_ (frames written) and length_ (frames the sound lasts). Readers
 * block on changed_ under waitMutex_, and Publish, EndAt, MarkReady, Fail and FinishProducing wake
 * them through Notify. Process-wide counters of sample bytes and of sounds still being produced
 * back SoundSampleBytes and WaitForSoundProducers. A sound with a redecoder drops its blocks when
 * plays_ reaches zero and gets a new producer on the next BeginPlay.
 */
#include "platform/SoundData.h"

#include <algorithm>
#include <utility>

#include "platform/ThreadChecks.h"

namespace platform {
namespace {

// Relaxed ordering is enough: the total is only read as a figure and orders no other memory.
std::atomic<size_t> gSampleBytes{0};

// How many sounds alive have a producer still writing, for the wait below.
std::mutex gProducingMutex;
std::condition_variable gProducingChanged;
size_t gProducing = 0;

}  // namespace

size_t SoundSampleBytes() { return gSampleBytes.load(std::memory_order_relaxed); }

void WaitForSoundProducers() {
  std::unique_lock lock(gProducingMutex);
  gProducingChanged.wait(lock, [] { return gProducing == 0; });
}

void Sound::SetProducing(bool producing) {
  // The exchange makes a repeated call with the same value a no-op, so each sound is counted at
  // most once, and the destructor's call after FinishProducing does not decrement twice.
  if (producing_.exchange(producing, std::memory_order_acq_rel) == producing) return;
  {
    std::lock_guard lock(gProducingMutex);
    if (producing) {
      ++gProducing;
    } else {
      --gProducing;
    }
  }
  gProducingChanged.notify_all();
}

// Member order lets data_ point into complete_ after the move, and lets length_ and ready_ copy
// capacity_. Integer division drops a partial frame: 2001 values in 2 channels give 1000 frames.
Sound::Sound(int channels, int sampleRate, bool loop, std::vector<int16_t> samples)
    : channels_(channels),
      sampleRate_(sampleRate),
      loop_(loop),
      outcome_(Outcome::kReady),
      complete_(std::move(samples)),
      data_(complete_.data()),
      capacity_(complete_.size() / static_cast<size_t>(channels)),
      length_(capacity_),
      ready_(capacity_) {
  gSampleBytes.fetch_add(complete_.size() * sizeof(int16_t), std::memory_order_relaxed);
}

// No block is made here. The first Publish or FrameData call makes them, and ready_ stays 0 until
// then.
Sound::Sound(int channels, int sampleRate, bool loop, size_t capacityFrames)
    : channels_(channels), sampleRate_(sampleRate), loop_(loop), outcome_(Outcome::kReady) {
  MakeBlockTable(capacityFrames);
}

// A sound being loaded counts as produced from the start, so WaitForSoundProducers waits for it
// until Fail or FinishProducing.
Sound::Sound(bool loop) : loop_(loop), outcome_(Outcome::kLoading) { SetProducing(true); }

Sound::~Sound() {
  // The producer writes into the samples: stop it first.
  producer_.reset();
  // This balances the producer count when the producer never finished; otherwise it changes
  // nothing.
  SetProducing(false);
  ReleaseSamples();
  // Only the vector is subtracted here, because ReleaseSamples already subtracted the blocks.
  gSampleBytes.fetch_sub(complete_.size() * sizeof(int16_t), std::memory_order_relaxed);
}

void Sound::MakeBlockTable(size_t capacityFrames) {
  capacity_ = capacityFrames;
  // This rounds up: 20000 frames need 2 blocks, the second one covering 3616 frames.
  blockCount_ = (capacityFrames + kBlockFrames - 1) / kBlockFrames;
  blocks_ = std::make_unique<std::unique_ptr<int16_t[]>[]>(blockCount_);
  length_.store(capacityFrames, std::memory_order_release);
}

bool Sound::WaitLoaded() const {
  ExpectMainThread();
  ExpectMayWait();
  if (outcome_.load(std::memory_order_acquire) == Outcome::kLoading) {
    // A producer whose thread has not begun may load on this thread, so the wait below can end.
    if (producer_) producer_->LoadHere();
    std::unique_lock lock(waitMutex_);
    changed_.wait(lock, [this] { return outcome_.load(std::memory_order_acquire) != Outcome::kLoading; });
  }
  return outcome_.load(std::memory_order_acquire) == Outcome::kReady;
}

void Sound::WaitForFrame(size_t frame) const {
  ExpectMayWait();
  // Waiting stops once the frame is readable, lies at or past the end, or no producer is left to
  // write it.
  auto settled = [this, frame] {
    return frame < ready_.load(std::memory_order_acquire) || frame >= length_.load(std::memory_order_acquire) ||
           !producing_.load(std::memory_order_acquire);
  };
  if (settled()) return;
  std::unique_lock lock(waitMutex_);
  changed_.wait(lock, settled);
}

void Sound::Notify() {
  { std::lock_guard lock(waitMutex_); }
  changed_.notify_all();
}

// The outcome stays kLoading, so accessors that call AwaitSettled keep waiting until MarkReady.
void Sound::Settle(int channels, int sampleRate, size_t capacityFrames) {
  channels_ = channels;
  sampleRate_ = sampleRate;
  MakeBlockTable(capacityFrames);
}

void Sound::Fail(std::string error) {
  // error_ is written before the release store of kFailed, so a reader that sees the failure also
  // sees the message.
  error_ = std::move(error);
  SetProducing(false);
  outcome_.store(Outcome::kFailed, std::memory_order_release);
  Notify();
}

int16_t* Sound::Block(size_t index) {
  std::unique_ptr<int16_t[]>& block = blocks_[index];
  if (!block) {
    const size_t channels = static_cast<size_t>(channels_);
    // The last block may be shorter: with capacity 20000, block 1 holds min(16384, 3616) = 3616
    // frames.
    const size_t frames = std::min(kBlockFrames, capacity_ - index * kBlockFrames);
    block.reset(new int16_t[frames * channels]);
    gSampleBytes.fetch_add(frames * channels * sizeof(int16_t), std::memory_order_relaxed);
  }
  return block.get();
}

int16_t* Sound::FrameData(size_t frame) {
  // With frame 17000, this goes to block 1 at an offset of 616 frames × channels.
  return Block(frame >> kBlockShift) + (frame & kBlockMask) * static_cast<size_t>(channels_);
}

size_t Sound::WritableFrames(size_t frame) const {
  // With capacity 20000 and frame 17000, (17000|16383)+1 = 32768 is clamped to 20000, which leaves
  // 3000 frames.
  return std::min((frame | kBlockMask) + 1, capacity_) - frame;
}

void Sound::MarkReady() {
  outcome_.store(Outcome::kReady, std::memory_order_release);
  Notify();
}

void Sound::Publish(size_t readyFrames) {
  readyFrames = std::min(readyFrames, Capacity());
  // Every frame published has a block, even one its producer left unwritten.
  for (size_t index = ready_.load(std::memory_order_relaxed) >> kBlockShift; index * kBlockFrames < readyFrames;
       ++index) {
    Block(index);
  }
  // Blocks are made before the release store, so a reader that acquires ready_ finds each block it
  // indexes.
  ready_.store(readyFrames, std::memory_order_release);
  Notify();
}

void Sound::EndAt(size_t length) {
  // Clamping to ready_ keeps Length() at or below frames already written.
  length = std::min(length, ready_.load(std::memory_order_acquire));
  length_.store(length, std::memory_order_release);
  ready_.store(length, std::memory_order_release);
  Notify();
}

void Sound::FinishProducing() {
  SetProducing(false);
  Notify();
}

void Sound::SetProducer(std::unique_ptr<SoundProducer> producer) { producer_ = std::move(producer); }

void Sound::SetRedecoder(SoundRedecoder redecoder) { redecoder_ = std::move(redecoder); }

void Sound::BeginPlay() {
  ExpectMainThread();
  ++plays_;
  // Decoding starts again only for a sound that released its samples and has a redecoder.
  if (!released_ || !redecoder_) return;
  released_ = false;
  // The producer is counted before it starts, so WaitForSoundProducers cannot miss it.
  SetProducing(true);
  producer_ = redecoder_(*this);
}

void Sound::EndPlay() {
  ExpectMainThread();
  // Letting go may stop a decoder's thread.
  ExpectMayWait();
  if (--plays_ > 0 || !redecoder_ || released_) return;
  // A sound still loading or failed keeps its state; only a ready one lets go.
  if (outcome_.load(std::memory_order_acquire) != Outcome::kReady) return;
  producer_.reset();
  ReleaseSamples();
  SetProducing(false);
  released_ = true;
}

void Sound::ReleaseSamples() {
  // ready_ drops to 0 before the blocks are freed, so Ready() never claims frames whose block is
  // gone.
  ready_.store(0, std::memory_order_release);
  const size_t channels = static_cast<size_t>(channels_);
  for (size_t i = 0; i < blockCount_; ++i) {
    if (!blocks_[i]) continue;
    // This uses the same frame count as Block, so the bytes subtracted match those added.
    const size_t frames = std::min(kBlockFrames, capacity_ - i * kBlockFrames);
    gSampleBytes.fetch_sub(frames * channels * sizeof(int16_t), std::memory_order_relaxed);
    blocks_[i].reset();
  }
}

}  // namespace platform
