/*
 * Encodes a PixelBuffer into PNG bytes in memory with libpng. The pixels are first checked for
 * opacity and packed into byte rows held in WriteState. libpng then writes through a callback that
 * appends to the state's byte vector. SavePixelBufferPNG writes those bytes to a file.
 */
#include <png.h>

#include <csetjmp>
#include <fstream>
#include <vector>

#include "platform/PixelBuffer.h"
#include "platform/PngCodec.h"

namespace platform {
namespace {

// Everything Encode touches lives here rather than in its frame, so it stays valid across a
// longjmp. rows points into packed, so packed must not grow after Pack.
struct WriteState {
  std::vector<unsigned char> bytes;
  std::vector<unsigned char> packed;
  std::vector<png_bytep> rows;
};

void WriteBytes(png_structp png, png_bytep data, png_size_t count) {
  auto* state = static_cast<WriteState*>(png_get_io_ptr(png));
  state->bytes.insert(state->bytes.end(), data, data + count);
}
void FlushBytes(png_structp) {}
// No message is kept; Encode's setjmp sees the jump and returns false.
void OnError(png_structp png, png_const_charp) { png_longjmp(png, 1); }
void OnWarning(png_structp, png_const_charp) {}

// Any pixel with alpha below 0xFF forces RGBA.
bool AllOpaque(const PixelBuffer& pixels) {
  const uint32_t* p = pixels.Data();
  const size_t count = static_cast<size_t>(pixels.Width()) * pixels.Height();
  for (size_t i = 0; i < count; ++i) {
    if ((p[i] >> 24) != 0xFF) return false;
  }
  return true;
}

// Fills state->packed with the rows as RGB or RGBA bytes.
void Pack(const PixelBuffer& pixels, bool rgb, WriteState* state) {
  const int channels = rgb ? 3 : 4;
  const size_t count = static_cast<size_t>(pixels.Width()) * pixels.Height();
  state->packed.resize(count * channels);
  unsigned char* out = state->packed.data();
  const uint32_t* in = pixels.Data();
  for (size_t i = 0; i < count; ++i) {
    const uint32_t p = in[i];
    *out++ = static_cast<unsigned char>(p >> 16);
    *out++ = static_cast<unsigned char>(p >> 8);
    *out++ = static_cast<unsigned char>(p);
    // Bytes go out as R, G, B, then A; for example, 0x80FF0000 becomes FF 00 00 80.
    if (!rgb) *out++ = static_cast<unsigned char>(p >> 24);
  }
  state->rows.resize(pixels.Height());
  for (int y = 0; y < pixels.Height(); ++y) {
    // Each row is Width * channels bytes; for example, a 10-pixel-wide RGB row is 30 bytes.
    state->rows[y] = state->packed.data() + static_cast<size_t>(y) * pixels.Width() * channels;
  }
}

// The whole encode under one setjmp; surviving values live in *state.
bool Encode(png_structp png, png_infop info, const PixelBuffer& pixels, bool rgb,
            WriteState* state) {
  if (setjmp(png_jmpbuf(png))) return false;
  png_set_write_fn(png, state, WriteBytes, FlushBytes);
  png_set_IHDR(png, info, static_cast<png_uint_32>(pixels.Width()),
               static_cast<png_uint_32>(pixels.Height()), 8,
               rgb ? PNG_COLOR_TYPE_RGB : PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  // Fixed settings, including no interlace and maximum compression, mean the same pixels always
  // give the same bytes.
  png_set_compression_level(png, 9);
  png_write_info(png, info);
  png_write_image(png, state->rows.data());
  png_write_end(png, nullptr);
  return true;
}

}  // namespace

std::vector<unsigned char> EncodePng(const PixelBuffer& pixels) {
  // PNG has no zero-sized pictures, so empty buffers fail before libpng is set up.
  if (pixels.Width() <= 0 || pixels.Height() <= 0) return {};
  const bool rgb = AllOpaque(pixels);
  WriteState state;
  Pack(pixels, rgb, &state);

  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, OnError, OnWarning);
  if (png == nullptr) return {};
  png_infop info = png_create_info_struct(png);
  if (info == nullptr) {
    png_destroy_write_struct(&png, nullptr);
    return {};
  }
  const bool ok = Encode(png, info, pixels, rgb, &state);
  png_destroy_write_struct(&png, &info);
  if (!ok) return {};
  return std::move(state.bytes);
}

bool SavePixelBufferPNG(const PixelBuffer& pixels, const std::string& path) {
  const std::vector<unsigned char> bytes = EncodePng(pixels);
  if (bytes.empty()) return false;
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  if (!file) return false;
  file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  file.close();
  // The stream state is checked after close, so a failure that shows up when the data is flushed
  // also returns false.
  return static_cast<bool>(file);
}

}  // namespace platform
