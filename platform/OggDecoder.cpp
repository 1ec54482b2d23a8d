#include "platform/OggDecoder.h"

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <atomic>
#include <bit>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <thread>
#include <unordered_set>
#include <utility>

#include "platform/AudioLog.h"
#include "platform/OggPageCheck.h"
#include "platform/ThreadChecks.h"

namespace platform {
namespace {

constexpr long kMaxSampleRate = 768000;
// A longer stream is refused rather than decoded.
constexpr ogg_int64_t kMaxSeconds = 20 * 60;
constexpr size_t kReadBytes = 4096;

std::atomic<long long> gDelayMicroseconds{0};

void Delay() {
  long long us = gDelayMicroseconds.load(std::memory_order_relaxed);
  if (us > 0) std::this_thread::sleep_for(std::chrono::microseconds(us));
}

// The file's bytes with a read position, for the decoder's callbacks.
struct MemorySource {
  const uint8_t* data = nullptr;
  size_t size = 0;
  size_t pos = 0;
};

size_t ReadCallback(void* out, size_t size, size_t count, void* user) {
  auto* source = static_cast<MemorySource*>(user);
  if (size == 0) return 0;
  size_t items = std::min(count, (source->size - source->pos) / size);
  std::memcpy(out, source->data + source->pos, items * size);
  source->pos += items * size;
  return items;
}

int SeekCallback(void* user, ogg_int64_t offset, int whence) {
  auto* source = static_cast<MemorySource*>(user);
  ogg_int64_t base = whence == SEEK_SET   ? 0
                     : whence == SEEK_CUR ? static_cast<ogg_int64_t>(source->pos)
                                          : static_cast<ogg_int64_t>(source->size);
  ogg_int64_t target = base + offset;
  if (target < 0 || target > static_cast<ogg_int64_t>(source->size)) return -1;
  source->pos = static_cast<size_t>(target);
  return 0;
}

long TellCallback(void* user) { return static_cast<long>(static_cast<MemorySource*>(user)->pos); }

std::string DecoderError(long code) {
  switch (code) {
    case OV_HOLE: return "data interrupted (OV_HOLE)";
    case OV_EBADLINK: return "bad link (OV_EBADLINK)";
    case OV_EINVAL: return "invalid stream (OV_EINVAL)";
    case OV_EREAD: return "read error (OV_EREAD)";
    case OV_ENOTVORBIS: return "not Vorbis data (OV_ENOTVORBIS)";
    case OV_EBADHEADER: return "bad header (OV_EBADHEADER)";
    case OV_EVERSION: return "unsupported Vorbis version (OV_EVERSION)";
    case OV_EFAULT: return "decoder fault (OV_EFAULT)";
    default: return "decoder error " + std::to_string(code);
  }
}

// A decoder over the file's links, one after another: each link is opened
// on its own as the single-stream file it is, so a chained file plays every
// link in order whatever their serial numbers and page sizes. It stays at
// one address.
struct VorbisSource {
  std::shared_ptr<const OggFile> file;
  std::vector<OggLink> links;
  size_t link = 0;
  MemorySource memory;
  OggVorbis_File vorbis{};
  bool open = false;

  VorbisSource(std::shared_ptr<const OggFile> f, std::vector<OggLink> l) : file(std::move(f)), links(std::move(l)) {}
  ~VorbisSource() { Close(); }
  VorbisSource(const VorbisSource&) = delete;
  VorbisSource& operator=(const VorbisSource&) = delete;

  void Close() {
    if (open) ov_clear(&vorbis);
    open = false;
  }
  // Opens link `index`: 0, or the decoder's error code.
  int Open(size_t index) {
    Close();
    link = index;
    memory.data = file->data + links[index].offset;
    memory.size = links[index].size;
    memory.pos = 0;
    ov_callbacks callbacks{ReadCallback, SeekCallback, nullptr, TellCallback};
    int opened = ov_open_callbacks(&memory, &vorbis, nullptr, 0, callbacks);
    open = opened == 0;
    return opened;
  }
  // Up to `bytes` bytes of samples, going on into the next link at the end
  // of one: 0 at the end of the last, or the decoder's error code.
  long Read(char* out, int bytes, std::string* error) {
    for (;;) {
      int unused = 0;
      long got = ov_read(&vorbis, out, bytes, std::endian::native == std::endian::big ? 1 : 0, 2, 1, &unused);
      if (got < 0) *error = LinkPrefix(link) + DecoderError(got);
      if (got != 0 || link + 1 == links.size()) return got;
      if (int opened = Open(link + 1); opened != 0) {
        *error = LinkPrefix(link) + DecoderError(opened);
        return opened;
      }
    }
  }
  // Names the link in a message about a chained file.
  std::string LinkPrefix(size_t index) const {
    if (links.size() < 2) return {};
    return "link " + std::to_string(index + 1) + " of " + std::to_string(links.size()) + ": ";
  }
};

std::string FormatName(const vorbis_info& info) {
  return std::to_string(info.channels) + (info.channels == 1 ? " channel at " : " channels at ") +
         std::to_string(info.rate) + " Hz";
}

// The format of link 0 (open in `source`), which every link must share, and
// the frames all links claim together; or false with the reason.
bool ReadFormat(VorbisSource& source, int* channels, long* rate, size_t* frames, std::string* error) {
  vorbis_info* first = ov_info(&source.vorbis, -1);
  if (!first || (first->channels != 1 && first->channels != 2) || first->rate <= 0 ||
      first->rate > kMaxSampleRate) {
    *error = "unsupported channel count or sample rate";
    return false;
  }
  ogg_int64_t total = 0;
  VorbisSource other(source.file, source.links);
  for (size_t index = 0; index < source.links.size(); ++index) {
    VorbisSource& at = index == 0 ? source : other;
    if (index > 0) {
      if (int opened = other.Open(index); opened != 0) {
        *error = source.LinkPrefix(index) + DecoderError(opened);
        return false;
      }
    }
    vorbis_info* info = ov_info(&at.vorbis, -1);
    if (!info) {
      *error = source.LinkPrefix(index) + "no stream information";
      return false;
    }
    if (info->channels != first->channels || info->rate != first->rate) {
      *error = source.LinkPrefix(index) + "chained streams of different formats (" + FormatName(*info) + " after " +
               FormatName(*first) + ")";
      return false;
    }
    ogg_int64_t claimed = ov_pcm_total(&at.vorbis, -1);
    if (claimed < 0) {
      *error = source.LinkPrefix(index) + DecoderError(static_cast<long>(claimed));
      return false;
    }
    if (claimed > first->rate * kMaxSeconds - total) {
      *error = "longer than " + std::to_string(kMaxSeconds) + " seconds";
      return false;
    }
    // No packet gives more than half a long block of frames, and every one
    // takes at least a byte of the file.
    const ogg_int64_t perPacket = std::max(1, vorbis_info_blocksize(info, 1) / 2);
    const ogg_int64_t most = static_cast<ogg_int64_t>(at.memory.size) * perPacket;
    if (claimed > most) {
      *error = source.LinkPrefix(index) + "claims " + std::to_string(claimed) + " frames; a " +
               (source.links.size() < 2 ? "file" : "link") + " of " + std::to_string(at.memory.size) +
               " bytes holds at most " + std::to_string(most);
      return false;
    }
    total += claimed;
  }
  if (total == 0) {
    *error = "no samples";
    return false;
  }
  *channels = first->channels;
  *rate = first->rate;
  *frames = static_cast<size_t>(total);
  return true;
}

enum class Step { kTargetReached, kEnd, kError, kCancelled };

// Decodes into `sound` from frame `ready` on until `target` frames are
// there, the stream ends, an error occurs or `cancel` is set. Every read is
// published.
Step DecodeUntil(VorbisSource& source, Sound& sound, int channels, size_t& ready, size_t target,
                 const std::atomic<bool>& cancel, std::string* error) {
  const size_t frameBytes = static_cast<size_t>(channels) * 2;
  while (ready < target) {
    Delay();
    if (cancel.load(std::memory_order_relaxed)) return Step::kCancelled;
    size_t want = std::min({kReadBytes, sound.WritableFrames(ready) * frameBytes, (target - ready) * frameBytes});
    long got = source.Read(reinterpret_cast<char*>(sound.FrameData(ready)), static_cast<int>(want), error);
    if (got == 0) return Step::kEnd;
    if (got < 0) return Step::kError;
    ready += static_cast<size_t>(got) / frameBytes;
    sound.Publish(ready);
  }
  return Step::kTargetReached;
}

class OggProducer;

// Every decoder alive. A sound may still be held when the program ends (by
// a channel of the mixer, which is never destroyed, or by a state kept to
// the end), so at exit every decoder's thread is stopped and joined here:
// none is left running or unjoined.
class LiveDecoders {
 public:
  static LiveDecoders& Get() {
    // Never destroyed: decoders of sounds destroyed during the program's
    // teardown still leave the list.
    static LiveDecoders* const live = [] {
      auto* made = new LiveDecoders;
      std::atexit([] { Get().StopAll(); });
      return made;
    }();
    return *live;
  }

  void Add(OggProducer* producer) {
    std::lock_guard liveLock(mutex_);
    producers_.insert(producer);
  }
  void Remove(OggProducer* producer) {
    std::lock_guard liveLock(mutex_);
    producers_.erase(producer);
  }
  void StopAll();

 private:
  std::mutex mutex_;
  std::unordered_set<OggProducer*> producers_;
};

// Loads a sound on its own thread, or decodes it again from the start;
// destroying it stops the thread first. The load (the checks and the first
// frames) runs once, on the thread or on a caller that waits for it first.
class OggProducer : public SoundProducer {
 public:
  OggProducer(std::shared_ptr<const OggFile> file, Sound* sound, std::string name, bool loading, bool logFailure)
      : file_(std::move(file)),
        sound_(sound),
        name_(std::move(name)),
        loading_(loading),
        logFailure_(logFailure) {
    thread_ = std::thread([this] { Run(); });
    LiveDecoders::Get().Add(this);
  }

  ~OggProducer() override {
    LiveDecoders::Get().Remove(this);
    Stop();
  }

  // Stops the thread (at its next read of samples) and joins it. The
  // thread's own work never touches the list of live decoders, so it may be
  // joined under the list's lock.
  void Stop() {
    ExpectMayWait();
    cancel_.store(true, std::memory_order_relaxed);
    if (thread_.joinable()) thread_.join();
  }

  void LoadHere() override {
    ExpectMayWait();
    std::lock_guard loadLock(loadMutex_);
    LoadOnce();
  }

 private:
  bool Fail(const std::string& error) {
    if (logFailure_) PostAudioLog("LoadSound: " + name_ + ": " + error);
    sound_->Fail(error);
    return false;
  }

  // The checks and the first frames, which settle the sound; false when it
  // failed or is complete already.
  bool Load() {
    std::string error;
    Delay();
    std::vector<OggLink> links;
    if (!CheckOggPages(file_->data, file_->size, &links, &error)) return Fail(error);
    source_ = std::make_unique<VorbisSource>(file_, std::move(links));
    if (int opened = source_->Open(0); opened != 0) return Fail(source_->LinkPrefix(0) + DecoderError(opened));
    long rate = 0;
    size_t frames = 0;
    if (!ReadFormat(*source_, &channels_, &rate, &frames, &error)) return Fail(error);
    sound_->Settle(channels_, static_cast<int>(rate), frames);
    Step step = DecodeUntil(*source_, *sound_, channels_, ready_, std::min(frames, kOggFramesDecodedAtLoad), cancel_,
                            &error);
    if (step == Step::kError) return Fail(error);
    if (step == Step::kCancelled) {
      // The sound is being destroyed: nobody waits for a reason.
      sound_->Fail("loading cancelled");
      return false;
    }
    if (step == Step::kEnd || ready_ == frames) {
      if (ready_ == 0) return Fail("no samples");
      sound_->EndAt(ready_);
      sound_->MarkReady();
      sound_->FinishProducing();
      return false;
    }
    sound_->MarkReady();
    return true;
  }

  // Decoding again only ever follows a load that settled the format, so the
  // same bytes pass the same checks again.
  bool OpenAgain() {
    channels_ = sound_->Channels();
    std::string error;
    std::vector<OggLink> links;
    if (!CheckOggPages(file_->data, file_->size, &links, &error)) return EndAgain(error);
    source_ = std::make_unique<VorbisSource>(file_, std::move(links));
    if (int opened = source_->Open(0); opened != 0) return EndAgain(DecoderError(opened));
    return true;
  }

  bool EndAgain(const std::string& error) {
    PostAudioLog("LoadSound: " + name_ + ": " + error + " when decoding again");
    sound_->EndAt(0);
    sound_->FinishProducing();
    return false;
  }

  // Under loadMutex_.
  void LoadOnce() {
    if (loadDone_) return;
    decodeAhead_ = loading_ ? Load() : OpenAgain();
    loadDone_ = true;
  }

  void Run() {
    {
      std::lock_guard loadLock(loadMutex_);
      LoadOnce();
    }
    if (!decodeAhead_) return;
    std::string error;
    Step step = DecodeUntil(*source_, *sound_, channels_, ready_, sound_->Capacity(), cancel_, &error);
    if (step == Step::kCancelled) return;
    if (step == Step::kError) {
      PostAudioLog("LoadSound: " + name_ + ": " + error + " after " + std::to_string(ready_) +
                   " frames; the sound ends there");
    }
    if (ready_ < sound_->Capacity()) sound_->EndAt(ready_);
    sound_->FinishProducing();
    // The decoder's memory is no longer needed once every frame is out.
    source_.reset();
  }

  std::unique_ptr<VorbisSource> source_;
  std::shared_ptr<const OggFile> file_;
  Sound* sound_;
  std::string name_;
  bool loading_;
  bool logFailure_;
  int channels_ = 0;
  size_t ready_ = 0;
  std::mutex loadMutex_;
  bool loadDone_ = false;
  bool decodeAhead_ = false;
  std::atomic<bool> cancel_{false};
  std::thread thread_;
};

void LiveDecoders::StopAll() {
  std::lock_guard liveLock(mutex_);
  for (OggProducer* producer : producers_) producer->Stop();
}

std::shared_ptr<Sound> Start(std::shared_ptr<const OggFile> file, bool loop, const std::string& name,
                             bool logFailure) {
  auto sound = std::make_shared<Sound>(loop);
  sound->SetRedecoder([file, name](Sound& again) -> std::unique_ptr<SoundProducer> {
    return std::make_unique<OggProducer>(file, &again, name, false, true);
  });
  sound->SetProducer(std::make_unique<OggProducer>(std::move(file), sound.get(), name, true, logFailure));
  return sound;
}

}  // namespace

void SetOggDecoderDelay(std::chrono::microseconds delay) {
  gDelayMicroseconds.store(delay.count(), std::memory_order_relaxed);
}

std::shared_ptr<Sound> StartOggLoad(std::shared_ptr<const OggFile> file, bool loop, const std::string& name) {
  return Start(std::move(file), loop, name, true);
}

std::shared_ptr<Sound> DecodeOgg(std::vector<uint8_t> bytes, bool loop, const std::string& name,
                                 std::string* error) {
  auto file = std::make_shared<OggFile>();
  file->owned = std::move(bytes);
  file->data = file->owned.data();
  file->size = file->owned.size();
  std::shared_ptr<Sound> sound = Start(std::move(file), loop, name, false);
  if (!sound->WaitLoaded()) {
    *error = sound->Error();
    return nullptr;
  }
  return sound;
}

}  // namespace platform
