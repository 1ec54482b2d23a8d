// Small sound files made by the tests themselves: WAV files of given samples,
// Ogg Vorbis files encoded with libvorbisenc (when the build has it), and
// registration as embedded files.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <list>
#include <string>
#include <vector>

#include "platform/Embedded.h"

#ifdef VARNHOLT_HAVE_VORBISENC
#include <vorbis/vorbisenc.h>
#endif

namespace audio_fixtures {

using Bytes = std::vector<uint8_t>;

inline void PutU16(Bytes& out, uint32_t v) {
  out.push_back(static_cast<uint8_t>(v));
  out.push_back(static_cast<uint8_t>(v >> 8));
}
inline void PutU32(Bytes& out, uint32_t v) {
  PutU16(out, v & 0xFFFFu);
  PutU16(out, v >> 16);
}
inline void PutTag(Bytes& out, const char* tag) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(tag[i]));
}

inline Bytes Chunk(const char* tag, const Bytes& body) {
  Bytes out;
  PutTag(out, tag);
  PutU32(out, static_cast<uint32_t>(body.size()));
  out.insert(out.end(), body.begin(), body.end());
  if (body.size() & 1u) out.push_back(0);
  return out;
}

inline Bytes FormatBody(int channels, int rate, int bits, int tag = 1) {
  Bytes body;
  PutU16(body, static_cast<uint32_t>(tag));
  PutU16(body, static_cast<uint32_t>(channels));
  PutU32(body, static_cast<uint32_t>(rate));
  PutU32(body, static_cast<uint32_t>(rate * channels * bits / 8));
  PutU16(body, static_cast<uint32_t>(channels * bits / 8));
  PutU16(body, static_cast<uint32_t>(bits));
  return body;
}

// A RIFF/WAVE file of the given chunks (each already framed by Chunk).
inline Bytes Riff(const std::vector<Bytes>& chunks) {
  Bytes inner;
  PutTag(inner, "WAVE");
  for (const Bytes& c : chunks) inner.insert(inner.end(), c.begin(), c.end());
  Bytes out;
  PutTag(out, "RIFF");
  PutU32(out, static_cast<uint32_t>(inner.size()));
  out.insert(out.end(), inner.begin(), inner.end());
  return out;
}

// A PCM WAV file whose data chunk holds `data` as given.
inline Bytes Wav(int channels, int rate, int bits, const Bytes& data) {
  return Riff({Chunk("fmt ", FormatBody(channels, rate, bits)), Chunk("data", data)});
}

// 16-bit samples as little-endian bytes.
inline Bytes Le16(const std::vector<int16_t>& samples) {
  Bytes out;
  for (int16_t s : samples) PutU16(out, static_cast<uint16_t>(s));
  return out;
}

// Registers `bytes` as the embedded file `name` and returns its "incbin::"
// location. The bytes are kept for the rest of the run.
inline std::string Register(const std::string& name, Bytes bytes) {
  static std::list<Bytes> kept;
  kept.push_back(std::move(bytes));
  platform::RegisterEmbeddedFile(name, kept.back().data(), kept.back().size());
  return "incbin::" + name;
}

#ifdef VARNHOLT_HAVE_VORBISENC
// An Ogg Vorbis file of `frames` frames; `sample(frame, channel)` gives
// values in -1..1.
inline Bytes EncodeOgg(int channels, int rate, long frames, const std::function<float(long, int)>& sample,
                       float quality = 0.3f) {
  Bytes out;
  vorbis_info info;
  vorbis_info_init(&info);
  if (vorbis_encode_init_vbr(&info, channels, rate, quality) != 0) {
    vorbis_info_clear(&info);
    return out;
  }
  vorbis_comment comment;
  vorbis_comment_init(&comment);
  vorbis_dsp_state dsp;
  vorbis_analysis_init(&dsp, &info);
  vorbis_block block;
  vorbis_block_init(&dsp, &block);
  ogg_stream_state stream;
  ogg_stream_init(&stream, 0x5EED);
  auto put = [&out](const ogg_page& page) {
    out.insert(out.end(), page.header, page.header + page.header_len);
    out.insert(out.end(), page.body, page.body + page.body_len);
  };
  ogg_packet id, comments, books;
  vorbis_analysis_headerout(&dsp, &comment, &id, &comments, &books);
  ogg_stream_packetin(&stream, &id);
  ogg_stream_packetin(&stream, &comments);
  ogg_stream_packetin(&stream, &books);
  ogg_page page;
  while (ogg_stream_flush(&stream, &page) != 0) put(page);
  for (long done = 0;;) {
    long n = std::min(1024L, frames - done);
    if (n > 0) {
      float** buffer = vorbis_analysis_buffer(&dsp, static_cast<int>(n));
      for (long i = 0; i < n; ++i)
        for (int c = 0; c < channels; ++c) buffer[c][i] = sample(done + i, c);
      vorbis_analysis_wrote(&dsp, static_cast<int>(n));
      done += n;
    } else {
      vorbis_analysis_wrote(&dsp, 0);
    }
    while (vorbis_analysis_blockout(&dsp, &block) == 1) {
      vorbis_analysis(&block, nullptr);
      vorbis_bitrate_addblock(&block);
      ogg_packet packet;
      while (vorbis_bitrate_flushpacket(&dsp, &packet) != 0) {
        ogg_stream_packetin(&stream, &packet);
        while (ogg_stream_pageout(&stream, &page) != 0) put(page);
      }
    }
    if (n <= 0) break;
  }
  while (ogg_stream_flush(&stream, &page) != 0) put(page);
  ogg_stream_clear(&stream);
  vorbis_block_clear(&block);
  vorbis_dsp_clear(&dsp);
  vorbis_comment_clear(&comment);
  vorbis_info_clear(&info);
  return out;
}
#endif

}  // namespace audio_fixtures
