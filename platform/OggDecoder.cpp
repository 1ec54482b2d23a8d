#include "platform/OggDecoder.h"

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <atomic>
#include <bit>
#include <cstdio>
#include <cstring>
#include <thread>
#include <utility>

#include "platform/AudioLog.h"
#include "platform/OggPageCheck.h"

namespace platform {
namespace {

constexpr long kMaxSampleRate = 768000;
// A longer stream is refused rather than given a buffer of that size.
constexpr ogg_int64_t kMaxSeconds = 20 * 60;
constexpr size_t kReadBytes = 4096;

// The file's bytes with a read position, for the decoder's callbacks.
struct MemorySource {
  std::vector<uint8_t> bytes;
  size_t pos = 0;
};

size_t ReadCallback(void* out, size_t size, size_t count, void* user) {
  auto* source = static_cast<MemorySource*>(user);
  if (size == 0) return 0;
  size_t items = std::min(count, (source->bytes.size() - source->pos) / size);
  std::memcpy(out, source->bytes.data() + source->pos, items * size);
  source->pos += items * size;
  return items;
}

int SeekCallback(void* user, ogg_int64_t offset, int whence) {
  auto* source = static_cast<MemorySource*>(user);
  ogg_int64_t base = whence == SEEK_SET   ? 0
                     : whence == SEEK_CUR ? static_cast<ogg_int64_t>(source->pos)
                                          : static_cast<ogg_int64_t>(source->bytes.size());
  ogg_int64_t target = base + offset;
  if (target < 0 || target > static_cast<ogg_int64_t>(source->bytes.size())) return -1;
  source->pos = static_cast<size_t>(target);
  return 0;
}

long TellCallback(void* user) { return static_cast<long>(static_cast<MemorySource*>(user)->pos); }

// An open decoder over bytes it owns; both stay at one address.
struct VorbisSource {
  MemorySource memory;
  OggVorbis_File file{};
  bool open = false;

  ~VorbisSource() {
    if (open) ov_clear(&file);
  }
};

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

enum class Step { kTargetReached, kEnd, kError };

// Decodes into `sound` from frame `ready` on until `target` frames are
// there, the stream ends or an error occurs. After every read `onRead` is
// told the new count; it returns false to stop early.
template <typename OnRead>
Step DecodeUntil(VorbisSource& source, Sound& sound, size_t& ready, size_t target, std::string* error,
                 OnRead onRead) {
  const size_t frameBytes = static_cast<size_t>(sound.Channels()) * 2;
  const int bigEndian = std::endian::native == std::endian::big ? 1 : 0;
  while (ready < target) {
    size_t want = std::min(kReadBytes, (target - ready) * frameBytes);
    int link = 0;
    long got = ov_read(&source.file, reinterpret_cast<char*>(sound.FrameData(ready)), static_cast<int>(want),
                       bigEndian, 2, 1, &link);
    if (got == 0) return Step::kEnd;
    if (got < 0) {
      *error = DecoderError(got);
      return Step::kError;
    }
    ready += static_cast<size_t>(got) / frameBytes;
    if (!onRead(ready)) return Step::kTargetReached;
  }
  return Step::kTargetReached;
}

// Decodes the rest of a sound on its own thread; destroying it stops the
// thread first.
class AheadDecoder : public SoundProducer {
 public:
  AheadDecoder(std::unique_ptr<VorbisSource> source, Sound* sound, size_t ready, std::string name)
      : source_(std::move(source)), sound_(sound), ready_(ready), name_(std::move(name)) {
    thread_ = std::thread([this] { Run(); });
  }

  ~AheadDecoder() override {
    cancel_.store(true, std::memory_order_relaxed);
    thread_.join();
  }

 private:
  void Run() {
    std::string error;
    Step step = DecodeUntil(*source_, *sound_, ready_, sound_->Capacity(), &error, [this](size_t ready) {
      sound_->Publish(ready);
      return !cancel_.load(std::memory_order_relaxed);
    });
    if (cancel_.load(std::memory_order_relaxed)) return;
    if (step == Step::kError) {
      PostAudioLog("LoadSound: " + name_ + ": " + error + " after " + std::to_string(ready_) +
                   " frames; the sound ends there");
    }
    if (ready_ < sound_->Capacity()) sound_->EndAt(ready_);
    // The decoder's memory is no longer needed once every frame is out.
    source_.reset();
  }

  std::unique_ptr<VorbisSource> source_;
  Sound* sound_;
  size_t ready_;
  std::string name_;
  std::atomic<bool> cancel_{false};
  std::thread thread_;
};

}  // namespace

std::shared_ptr<Sound> DecodeOgg(std::vector<uint8_t> bytes, bool loop, const std::string& name,
                                 std::string* error) {
  if (!CheckOggPages(bytes.data(), bytes.size(), error)) return nullptr;

  auto source = std::make_unique<VorbisSource>();
  source->memory.bytes = std::move(bytes);
  ov_callbacks callbacks{ReadCallback, SeekCallback, nullptr, TellCallback};
  int opened = ov_open_callbacks(&source->memory, &source->file, nullptr, 0, callbacks);
  if (opened != 0) {
    *error = DecoderError(opened);
    return nullptr;
  }
  source->open = true;

  // Every link of a chained file must share the first one's format.
  const vorbis_info* first = ov_info(&source->file, 0);
  if (!first || (first->channels != 1 && first->channels != 2) || first->rate <= 0 ||
      first->rate > kMaxSampleRate) {
    *error = "unsupported channel count or sample rate";
    return nullptr;
  }
  for (long link = 1; link < ov_streams(&source->file); ++link) {
    const vorbis_info* info = ov_info(&source->file, static_cast<int>(link));
    if (!info || info->channels != first->channels || info->rate != first->rate) {
      *error = "chained streams of different formats";
      return nullptr;
    }
  }
  ogg_int64_t total = ov_pcm_total(&source->file, -1);
  if (total < 0) {
    *error = DecoderError(total);
    return nullptr;
  }
  if (total == 0) {
    *error = "no samples";
    return nullptr;
  }
  if (total > first->rate * kMaxSeconds) {
    *error = "longer than " + std::to_string(kMaxSeconds) + " seconds";
    return nullptr;
  }

  auto sound = std::make_shared<Sound>(first->channels, static_cast<int>(first->rate), loop,
                                       static_cast<size_t>(total));
  size_t ready = 0;
  size_t target = std::min(sound->Capacity(), kOggFramesDecodedAtLoad);
  Step step = DecodeUntil(*source, *sound, ready, target, error, [](size_t) { return true; });
  if (step == Step::kError) return nullptr;
  sound->Publish(ready);
  if (step == Step::kEnd || ready == sound->Capacity()) {
    if (ready == 0) {
      *error = "no samples";
      return nullptr;
    }
    sound->EndAt(ready);
    return sound;
  }
  sound->SetProducer(std::make_unique<AheadDecoder>(std::move(source), sound.get(), ready, name));
  return sound;
}

}  // namespace platform
