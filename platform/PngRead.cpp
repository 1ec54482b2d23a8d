#include <png.h>

#include <csetjmp>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <vector>

#include "platform/DebugLog.h"
#include "platform/PixelBuffer.h"
#include "platform/PngCodec.h"
#include "platform/Stream.h"

namespace platform {
namespace {

// Pictures larger than this on either side are refused before any pixel
// is decoded: no asset of the game comes anywhere near it, and a header
// that claims more is far more likely broken than meant.
constexpr png_uint_32 kMaxSide = 8192;

// The most pixels a picture may have (1024 x 1024, 4 MiB as RGBA), checked
// before any pixel is decoded: 16 times the largest picture of the game
// (256 x 256), and room for the runner's screenshots (640 x 576 at zoom 4).
// A small file can claim far more and still be honest (a 1-bit picture
// deflates 1000 to 1), and decoding it would cost hundreds of megabytes.
constexpr uint64_t kPixelBudget = 1u << 20;

uint32_t BigEndian32(const unsigned char* p) {
  return (static_cast<uint32_t>(p[0]) << 24) | (static_cast<uint32_t>(p[1]) << 16) |
         (static_cast<uint32_t>(p[2]) << 8) | static_cast<uint32_t>(p[3]);
}

// The chunk type as text; bytes that are not letters (as every chunk type
// is made of) show as '?'.
std::string ChunkType(const unsigned char* p) {
  std::string type;
  for (int i = 0; i < 4; ++i) {
    const unsigned char c = p[i];
    type.push_back((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ? static_cast<char>(c) : '?');
  }
  return type;
}

// Walks the chunks after the signature up to IEND: a chunk whose length
// runs past the end of the file is refused here, before libpng could size
// a buffer from it (it reads a whole text or palette chunk into memory).
// Empty when every chunk fits; a chunk header cut off by the end of the
// file is left to the decoder, which reports the file as truncated.
std::string ChunkPastTheEnd(const unsigned char* data, size_t size) {
  for (size_t pos = 8; size - pos >= 8;) {
    const uint32_t length = BigEndian32(data + pos);
    const size_t left = size - pos - 8;  // after the length and the type
    if (static_cast<size_t>(length) + 4 > left) {  // its data and its checksum
      return "the " + ChunkType(data + pos + 4) + " chunk at byte " + std::to_string(pos) + " claims " +
             std::to_string(length) + " bytes and a checksum, more than the " + std::to_string(left) +
             " left in the file";
    }
    if (std::memcmp(data + pos + 4, "IEND", 4) == 0) break;
    pos += 12 + static_cast<size_t>(length);
  }
  return {};
}

struct ReadState {
  const unsigned char* data = nullptr;
  size_t size = 0;
  size_t pos = 0;
  png_uint_32 width = 0;
  png_uint_32 height = 0;
  std::vector<unsigned char> rgba;
  std::vector<png_bytep> rows;
  std::string error;  // why the decode failed
};

void ReadBytes(png_structp png, png_bytep out, png_size_t count) {
  auto* state = static_cast<ReadState*>(png_get_io_ptr(png));
  if (count > state->size - state->pos) png_error(png, "truncated PNG");
  std::memcpy(out, state->data + state->pos, count);
  state->pos += count;
}

// libpng's default handlers print to stderr; a corrupt asset is reported to
// the caller by the null result and its reason instead.
void OnError(png_structp png, png_const_charp message) {
  auto* state = static_cast<ReadState*>(png_get_error_ptr(png));
  if (state && state->error.empty()) state->error = message;
  png_longjmp(png, 1);
}
void OnWarning(png_structp, png_const_charp) {}

// Runs the whole decode under one setjmp. Every value that survives a
// longjmp lives in *state (not in locals of this frame).
bool Decode(png_structp png, png_infop info, ReadState* state) {
  if (setjmp(png_jmpbuf(png))) return false;

  png_set_read_fn(png, state, ReadBytes);
  // Chunks that do not change the pixels as read here (text, colour
  // profiles, gamma, ...) are skipped unread: nothing of theirs is kept or
  // inflated. IHDR, PLTE, tRNS, IDAT and IEND are read as ever.
  png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_NEVER, nullptr, -1);
  png_read_info(png, info);

  const png_uint_32 width = png_get_image_width(png, info);
  const png_uint_32 height = png_get_image_height(png, info);
  if (width > kMaxSide || height > kMaxSide) {
    state->error = std::to_string(width) + " x " + std::to_string(height) +
                   " pixels is larger than " + std::to_string(kMaxSide) + " on a side";
    return false;
  }
  // Deflate packs at most 1032 bytes into one, so a header that claims far
  // more pixel data than the file could hold is corrupt; refusing it here
  // keeps a broken file from asking for gigabytes.
  const double rawBytes = (static_cast<double>(png_get_rowbytes(png, info)) + 1.0) * height;
  if (rawBytes > 1032.0 * static_cast<double>(state->size) + 4096.0) {
    state->error = std::to_string(width) + " x " + std::to_string(height) +
                   " pixels cannot be held in a file of " + std::to_string(state->size) + " bytes";
    return false;
  }
  if (static_cast<uint64_t>(width) * height > kPixelBudget) {
    state->error = std::to_string(width) + " x " + std::to_string(height) + " pixels is more than the " +
                   std::to_string(kPixelBudget) + " a picture may have";
    return false;
  }

  const int colourType = png_get_color_type(png, info);
  if (colourType == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(png);
  if (colourType == PNG_COLOR_TYPE_GRAY || colourType == PNG_COLOR_TYPE_GRAY_ALPHA) {
    png_set_expand_gray_1_2_4_to_8(png);
    png_set_gray_to_rgb(png);
  }
  if (png_get_valid(png, info, PNG_INFO_tRNS)) png_set_tRNS_to_alpha(png);
  png_set_strip_16(png);
  png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
  png_set_interlace_handling(png);
  png_read_update_info(png, info);

  state->width = png_get_image_width(png, info);
  state->height = png_get_image_height(png, info);
  if (png_get_rowbytes(png, info) != static_cast<size_t>(state->width) * 4) {
    state->error = "unexpected row size after conversion";
    return false;
  }

  state->rgba.resize(static_cast<size_t>(state->width) * state->height * 4);
  state->rows.resize(state->height);
  for (png_uint_32 y = 0; y < state->height; ++y) {
    state->rows[y] = state->rgba.data() + static_cast<size_t>(y) * state->width * 4;
  }
  png_read_image(png, state->rows.data());
  png_read_end(png, nullptr);
  return true;
}

}  // namespace

PixelBufferPtr DecodePng(const unsigned char* data, size_t size, std::string* error) {
  std::string ignored;
  if (error == nullptr) error = &ignored;
  if (data == nullptr || size < 8 || png_sig_cmp(data, 0, 8) != 0) {
    *error = "not a PNG file";
    return nullptr;
  }

  if (std::string past = ChunkPastTheEnd(data, size); !past.empty()) {
    *error = past;
    return nullptr;
  }

  ReadState state;
  state.data = data;
  state.size = size;
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &state, OnError, OnWarning);
  if (png == nullptr) {
    *error = "out of memory";
    return nullptr;
  }
  png_infop info = png_create_info_struct(png);
  if (info == nullptr) {
    png_destroy_read_struct(&png, nullptr, nullptr);
    *error = "out of memory";
    return nullptr;
  }

  const bool ok = Decode(png, info, &state);
  png_destroy_read_struct(&png, &info, nullptr);
  if (!ok) {
    *error = state.error.empty() ? "corrupt PNG" : state.error;
    return nullptr;
  }

  auto pixels = CreatePixelBuffer(static_cast<int>(state.width), static_cast<int>(state.height));
  uint32_t* out = pixels->Data();
  const unsigned char* in = state.rgba.data();
  const size_t count = static_cast<size_t>(state.width) * state.height;
  for (size_t i = 0; i < count; ++i, in += 4) {
    out[i] = (static_cast<uint32_t>(in[3]) << 24) | (static_cast<uint32_t>(in[0]) << 16) |
             (static_cast<uint32_t>(in[1]) << 8) | static_cast<uint32_t>(in[2]);
  }
  return pixels;
}

PixelBufferPtr LoadPixelBufferPNG(const std::string& location) {
  std::string why;
  StreamPtr stream = OpenStream(location, StreamMode::kRead, &why);
  if (!stream) {
    LogLoadFailure("LoadPixelBufferPNG: " + location + ": cannot be opened (" + why + ")");
    return nullptr;
  }
  std::vector<unsigned char> bytes;
  for (std::span<const unsigned char> block = stream->Peek(); !block.empty(); block = stream->Peek()) {
    bytes.insert(bytes.end(), block.begin(), block.end());
    stream->Skip(block.size());
  }
  stream->Close();
  std::string error;
  PixelBufferPtr pixels = DecodePng(bytes.data(), bytes.size(), &error);
  if (!pixels) LogLoadFailure("LoadPixelBufferPNG: " + location + ": " + error);
  return pixels;
}

}  // namespace platform
