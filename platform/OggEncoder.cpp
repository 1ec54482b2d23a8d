/*
 * Encodes interleaved float samples into an Ogg Vorbis file held in memory, returning its bytes,
 * or an empty vector when the channel count is outside 1 to 8 or the encoder rejects the settings.
 * The three headers are flushed onto pages of their own first. The audio is then fed in chunks of
 * up to 1024 frames, each turned into blocks, packets and pages. The loop ends once a page marked
 * end of stream comes out, and every library state is cleared in turn.
 */
#include "platform/OggEncoder.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>

namespace platform {
namespace {

// A page's bytes in the file are its header followed directly by its body.
void AppendPage(std::vector<uint8_t>& out, const ogg_page& page) {
  out.insert(out.end(), page.header, page.header + page.header_len);
  out.insert(out.end(), page.body, page.body + page.body_len);
}

}  // namespace

std::vector<uint8_t> EncodeOggVorbis(const std::vector<float>& interleaved, int channels, int sampleRate,
                                     float quality, int serial, const std::string& encoderTag) {
  std::vector<uint8_t> out;
  if (channels < 1 || channels > 8) return out;
  vorbis_info vi;
  vorbis_info_init(&vi);
  if (vorbis_encode_init_vbr(&vi, channels, sampleRate, quality) != 0) {
    vorbis_info_clear(&vi);
    return out;
  }
  vorbis_comment vc;
  vorbis_comment_init(&vc);
  if (!encoderTag.empty()) vorbis_comment_add_tag(&vc, "ENCODER", encoderTag.c_str());
  vorbis_dsp_state vd;
  vorbis_block vb;
  vorbis_analysis_init(&vd, &vi);
  vorbis_block_init(&vd, &vb);
  ogg_stream_state os;
  ogg_stream_init(&os, serial);

  ogg_packet header, comments, codebooks;
  vorbis_analysis_headerout(&vd, &vc, &header, &comments, &codebooks);
  ogg_stream_packetin(&os, &header);
  ogg_stream_packetin(&os, &comments);
  ogg_stream_packetin(&os, &codebooks);
  ogg_page page;
  // The audio starts on a fresh page, as the format asks.
  while (ogg_stream_flush(&os, &page) != 0) AppendPage(out, page);

  // Values that do not fill a whole frame are dropped: 5 values in stereo give 2 frames.
  const size_t frames = interleaved.size() / static_cast<size_t>(channels);
  const size_t chunk = 1024;
  size_t pos = 0;
  bool done = false;
  while (!done) {
    // Once every frame is written, n is 0 and the end of stream is signalled; with no frames at
    // all this happens on the first pass.
    const size_t n = std::min(chunk, frames - pos);
    if (n == 0) {
      vorbis_analysis_wrote(&vd, 0);  // end of stream
    } else {
      float** buffer = vorbis_analysis_buffer(&vd, static_cast<int>(n));
      for (size_t i = 0; i < n; ++i) {
        for (int c = 0; c < channels; ++c) {
          // Frame i of channel c sits at (pos + i) * channels + c: in stereo with pos 0, frame 3's
          // right sample is value 7.
          buffer[c][i] = interleaved[(pos + i) * static_cast<size_t>(channels) + static_cast<size_t>(c)];
        }
      }
      vorbis_analysis_wrote(&vd, static_cast<int>(n));
      pos += n;
    }
    // Drained after every write, so pages are emitted as the input goes in.
    while (vorbis_analysis_blockout(&vd, &vb) == 1) {
      vorbis_analysis(&vb, nullptr);
      vorbis_bitrate_addblock(&vb);
      ogg_packet packet;
      while (vorbis_bitrate_flushpacket(&vd, &packet) != 0) {
        ogg_stream_packetin(&os, &packet);
        while (ogg_stream_pageout(&os, &page) != 0) {
          AppendPage(out, page);
          if (ogg_page_eos(&page)) done = true;
        }
      }
    }
  }
  while (ogg_stream_flush(&os, &page) != 0) AppendPage(out, page);
  ogg_stream_clear(&os);
  vorbis_block_clear(&vb);
  vorbis_dsp_clear(&vd);
  vorbis_comment_clear(&vc);
  vorbis_info_clear(&vi);
  return out;
}

}  // namespace platform
