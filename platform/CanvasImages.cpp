#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <tuple>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "platform/Canvas.h"
#include "platform/CoverSpan.h"

namespace platform {
namespace {

constexpr uint32_t kOpaque = 0xFF000000u;

// Texel alpha at or above this is drawn by the mask blend: the smallest
// alpha whose effective alpha (texel / 255 * paint alpha) reaches 0.5.
uint32_t MaskThreshold(float alpha) {
  if (alpha >= 1.0f) return 128;
  for (uint32_t a = 0; a < 256; ++a) {
    if (static_cast<float>(a) / 255.0f * alpha >= 0.5f) return a;
  }
  return 256;
}

inline uint32_t TintChannel(uint32_t c, uint32_t by) { return (c * by + 127) / 255; }

struct Tint {
  uint32_t r, g, b;
  uint32_t operator()(uint32_t t) const {
    return (TintChannel((t >> 16) & 0xFF, r) << 16) | (TintChannel((t >> 8) & 0xFF, g) << 8) |
           TintChannel(t & 0xFF, b);
  }
};

// The per-pixel writes. Each takes a sampled texel (0xAARRGGBB) and the
// destination pixel; Replaces(t) tells whether the texel's result does not
// depend on the destination, Skips(t) whether the texel leaves it as it is.
struct MaskCopy {  // untinted mask blend: the tile and sprite case
  uint32_t threshold;
  bool Replaces(uint32_t t) const { return (t >> 24) >= threshold; }
  bool Skips(uint32_t t) const { return (t >> 24) < threshold; }
  static constexpr bool kCopiesTexel = true;  // Replacement is the texel made opaque
  uint32_t Replacement(uint32_t t) const { return t | kOpaque; }  // of a texel that replaces
  // A select rather than a branch, so that runs of it can be vectorised.
  void operator()(uint32_t t, uint32_t& d) const { d = (t >> 24) >= threshold ? (t | kOpaque) : d; }
};
struct MaskTinted {
  uint32_t threshold;
  Tint tint;
  bool Replaces(uint32_t t) const { return (t >> 24) >= threshold; }
  bool Skips(uint32_t t) const { return (t >> 24) < threshold; }
  static constexpr bool kCopiesTexel = false;
  uint32_t Replacement(uint32_t t) const { return kOpaque | tint(t); }
  void operator()(uint32_t t, uint32_t& d) const {
    if ((t >> 24) >= threshold) d = kOpaque | tint(t);
  }
};
struct SolidTinted {
  Tint tint;
  bool Replaces(uint32_t) const { return true; }
  bool Skips(uint32_t) const { return false; }
  static constexpr bool kCopiesTexel = false;
  uint32_t Replacement(uint32_t t) const { return kOpaque | tint(t); }
  void operator()(uint32_t t, uint32_t& d) const { d = kOpaque | tint(t); }
};
struct AlphaTinted {
  Tint tint;
  float alpha;
  bool Replaces(uint32_t) const { return false; }
  bool Skips(uint32_t t) const { return (t >> 24) == 0; }  // alpha > 0 is drawn
  static constexpr bool kCopiesTexel = false;
  uint32_t Replacement(uint32_t) const { return 0; }  // never asked: no texel replaces
  void operator()(uint32_t t, uint32_t& d) const {
    const float a = static_cast<float>(t >> 24) / 255.0f * alpha;
    if (a <= 0.0f) return;
    const uint32_t s = tint(t);
    const float keep = 1.0f - a;
    auto mix = [&](int shift) {
      const float v = static_cast<float>((s >> shift) & 0xFF) * a +
                      static_cast<float>((d >> shift) & 0xFF) * keep;
      return static_cast<uint32_t>(std::floor(v + 0.5f)) << shift;
    };
    d = kOpaque | mix(16) | mix(8) | mix(0);
  }
};

// Texel coordinate (in texels) of the centre of pixel i along one axis.
inline double TexelPosition(const CoverSpan& span, int i, int texels) {
  return (static_cast<double>(i) + 0.5 - span.start) * texels / span.length;
}

inline int ClampIndex(double v, int texels) {
  if (v < 0.0) return 0;
  if (v >= texels - 1) return texels - 1;
  return static_cast<int>(v);
}

// Nearest-below texel index of every covered pixel of one axis.
void NearestIndices(const CoverSpan& span, int texels, std::vector<int>& out) {
  out.resize(static_cast<size_t>(span.end - span.begin));
  for (int i = span.begin; i < span.end; ++i) {
    int k = ClampIndex(std::floor(TexelPosition(span, i, texels)), texels);
    if (span.mirrored) k = texels - 1 - k;
    out[static_cast<size_t>(i - span.begin)] = k;
  }
}

// For each entry of `index`, how many entries from it on hold the same
// texel (its run's rest): an enlarged draw writes a run at once.
void RunsLeft(const std::vector<int>& index, std::vector<int>& out) {
  out.resize(index.size());
  for (size_t i = index.size(); i-- > 0;) {
    out[i] = i + 1 < index.size() && index[i + 1] == index[i] ? out[i + 1] + 1 : 1;
  }
}

// The nearest-below texel of each covered pixel of an axis and the rest of
// its run, from the span's first covered pixel on.
struct IndexTable {
  const int* index;
  const int* runLeft;
  int every = 0;  // n > 0: an n-fold enlargement, texel k on pixels n k to n k + n - 1 of the table
  int offset = 0; // the table entry of the first covered pixel
};

// An index table with its runs, kept or made in scratch space.
struct OwnedTable {
  std::vector<int> index, runLeft;
  int every = 0;
  IndexTable From(int offset) const {
    return {index.data() + offset, runLeft.data() + offset, every, offset};
  }
};

// The nearest-below tables of spans whose start and length are whole
// numbers, the case of nearly every draw: there pixel start + j samples
// texel (2j + 1) * texels / (2 * length), rounded down, and that is what the
// double formula above gives too (the exact quotient is never close enough
// below a whole number for the rounding to reach it). Such a table depends
// on the length, the texel count and the mirroring only, so it is made once
// and kept.
class NearestTables {
 public:
  // The most tables one draw asks for: its rows and its columns.
  static constexpr size_t kPerDraw = 2;

  // Called before a draw's first Find: when the kept tables could not take
  // the draw's own, all of them are let go now (sizes seldom change: no
  // need to be clever). Find itself never lets one go, so a table handed
  // to a draw lives until the draw is done.
  void MakeRoomForADraw() {
    if (tables_.size() + kPerDraw > kKept) LetGoOfAll();
  }

  // The table of the span's pixels from span.begin on, or nullptr when the
  // span's start or length is not a whole number.
  const OwnedTable* Find(const CoverSpan& span, int texels, int& offset) {
    if (span.start != std::floor(span.start) || span.length != std::floor(span.length) ||
        span.length > kLongest || texels > kLongest) {
      return nullptr;
    }
    const int length = static_cast<int>(span.length);
    const Key key{length, texels, span.mirrored};
    offset = span.begin - static_cast<int>(span.start);
    if (last_ && key == lastKey_) return last_;  // runs of draws of one size: tiles
    auto found = tables_.find(key);
    if (found == tables_.end()) found = tables_.emplace(key, Make(key)).first;
    lastKey_ = key;
    last_ = &found->second;
    return last_;
  }

 private:
  static constexpr double kLongest = 1 << 20;
  static constexpr size_t kKept = 256;
  using Key = std::tuple<int, int, bool>;  // length, texels, mirrored

  static OwnedTable Make(const Key& key) {
    const auto [length, texels, mirrored] = key;
    OwnedTable table;
    table.index.resize(static_cast<size_t>(length));
    for (int j = 0; j < length; ++j) {
      const int k = static_cast<int>((2 * static_cast<int64_t>(j) + 1) * texels / (2 * static_cast<int64_t>(length)));
      table.index[static_cast<size_t>(j)] = mirrored ? texels - 1 - k : k;
    }
    RunsLeft(table.index, table.runLeft);
    // Entry j of a whole-number enlargement n is (2j + 1) / 2n rounded down,
    // which is j / n.
    if (!mirrored && length % texels == 0) table.every = length / texels;
    return table;
  }

  // Out of line: the draws that inline the check stay small.
  [[gnu::noinline]] void LetGoOfAll() {
    tables_.clear();
    last_ = nullptr;
  }

  std::map<Key, OwnedTable> tables_;
  Key lastKey_{};
  const OwnedTable* last_ = nullptr;  // the table of lastKey_, the last one asked for
};

// The index tables of one draw: the kept ones, or else scratch space of
// each axis filled. Made before the draw's first lookup, it makes room among
// the kept tables, so that every table it hands out stays valid until the
// draw is done. The runs of a clipped span may reach past its end; the draws
// stop at the end.
class DrawTables {
 public:
  DrawTables() { Kept().MakeRoomForADraw(); }
  DrawTables(const DrawTables&) = delete;
  DrawTables& operator=(const DrawTables&) = delete;

  IndexTable Rows(const CoverSpan& span, int texels) { return Nearest(span, texels, RowScratch()); }
  IndexTable Columns(const CoverSpan& span, int texels) { return Nearest(span, texels, ColumnScratch()); }

 private:
  static NearestTables& Kept() {
    static thread_local NearestTables tables;
    return tables;
  }
  static OwnedTable& RowScratch() {
    static thread_local OwnedTable scratch;
    return scratch;
  }
  static OwnedTable& ColumnScratch() {
    static thread_local OwnedTable scratch;
    return scratch;
  }

  [[gnu::noinline]] static IndexTable Nearest(const CoverSpan& span, int texels, OwnedTable& scratch) {
    int offset = 0;
    if (const OwnedTable* table = Kept().Find(span, texels, offset)) return table->From(offset);
    NearestIndices(span, texels, scratch.index);
    RunsLeft(scratch.index, scratch.runLeft);
    return scratch.From(0);
  }
};

struct LinearTap {
  int k0, k1;  // the two texels (edge-clamped, mirrored as drawn)
  float f;     // weight of k1
};

void LinearTaps(const CoverSpan& span, int texels, std::vector<LinearTap>& out) {
  out.resize(static_cast<size_t>(span.end - span.begin));
  for (int i = span.begin; i < span.end; ++i) {
    const double v = TexelPosition(span, i, texels) - 0.5;
    const double v0 = std::floor(v);
    LinearTap tap{ClampIndex(v0, texels), ClampIndex(v0 + 1.0, texels), static_cast<float>(v - v0)};
    if (span.mirrored) {
      tap.k0 = texels - 1 - tap.k0;
      tap.k1 = texels - 1 - tap.k1;
    }
    out[static_cast<size_t>(i - span.begin)] = tap;
  }
}

uint32_t Bilinear(const uint32_t* row0, const uint32_t* row1, const LinearTap& tx, float fy) {
  const uint32_t p00 = row0[tx.k0], p10 = row0[tx.k1], p01 = row1[tx.k0], p11 = row1[tx.k1];
  const float fx = tx.f;
  uint32_t out = 0;
  for (int shift = 0; shift < 32; shift += 8) {
    auto c = [shift](uint32_t p) { return static_cast<float>((p >> shift) & 0xFF); };
    const float top = c(p00) * (1.0f - fx) + c(p10) * fx;
    const float bottom = c(p01) * (1.0f - fx) + c(p11) * fx;
    const float v = top * (1.0f - fy) + bottom * fy;
    out |= std::min(static_cast<uint32_t>(std::floor(v + 0.5f)), 255u) << shift;
  }
  return out;
}

struct Job {
  PixelBuffer& target;
  const PixelBuffer& texture;
  CoverSpan sx, sy;
};

// Whether each of the `n` texels from `src` on replaces what it covers. No
// early exit and a whole-number reduction, so that the compiler tests
// several texels at a time.
template <class Write>
bool AllReplace(const uint32_t* src, int n, Write write) {
  uint32_t misses = 0;
  for (int k = 0; k < n; ++k) misses |= !write.Replaces(src[k]);
  return misses == 0;
}

// Unscaled, unmirrored columns: a straight run of the texture row;
// rowOf(j) is the texture row of pixel row j.
template <class RowOf, class Write>
void DrawRuns(const Job& job, RowOf rowOf, Write write) {
  const int tw = job.texture.Width();
  const int count = job.sx.end - job.sx.begin;
  const int skip = job.sx.begin - job.sx.first;
  for (int j = job.sy.begin; j < job.sy.end; ++j) {
    const uint32_t* src = job.texture.Data() + static_cast<size_t>(rowOf(j)) * tw + skip;
    uint32_t* dst = job.target.Data() + static_cast<size_t>(j) * job.target.Width() + job.sx.begin;
    for (int i = 0; i < count; ++i) write(src[i], dst[i]);
  }
}

// `count` (1 or more) pixels of one value: the runs of the zoomed frame are
// 1 to 4 pixels long, too short for a loop to pay.
inline void FillRun(uint32_t* p, int count, uint32_t value) {
  p[0] = value;
  if (count <= 1) return;
  p[1] = value;
  if (count <= 2) return;
  p[2] = value;
  for (int k = 3; k < count; ++k) p[k] = value;
}

// One texel's run of pixels [from, to) of a row; false when it did not
// replace them all.
template <class Write>
inline bool DrawRun(uint32_t t, uint32_t* dst, int from, int to, Write write) {
  if (write.Replaces(t)) {
    uint32_t value = 0;  // not read: the texel replaces it
    write(t, value);
    FillRun(dst + from, to - from, value);
    return true;
  }
  if (!write.Skips(t)) {
    for (int k = from; k < to; ++k) write(t, dst[k]);
  }
  return false;
}

// Pixels [from, to) of a row through the index table, run by run.
template <class Write>
bool DrawRowRuns(const uint32_t* src, const IndexTable& cols, uint32_t* dst, int from, int to,
                 Write write) {
  bool replaced = true;
  for (int i = from; i < to;) {
    const int end = std::min(to, i + cols.runLeft[i]);
    replaced = DrawRun(src[cols.index[i]], dst, i, end, write) && replaced;
    i = end;
  }
  return replaced;
}

// How many of the `n` texels from `src` on, counted from the first, each
// replace what they cover.
template <class Write>
int ReplacingRun(const uint32_t* src, int n, Write write) {
  int k = 0;
  while (k < n && write.Replaces(src[k])) ++k;
  return k;
}

// `n` texels from `src` on that each replace what they cover, each written
// to its N pixels from `dst` on.
template <int N, class Write>
void Enlarge(const uint32_t* src, int n, uint32_t* dst, Write write) {
  int k = 0;
#if defined(__SSE2__)
  // A write that copies the texel made opaque: four texels at a time, each
  // spread over its N pixels by shuffles.
  if constexpr (Write::kCopiesTexel && N >= 2 && N <= 4) {
    const __m128i opaque = _mm_set1_epi32(static_cast<int>(kOpaque));
    for (; k + 4 <= n; k += 4, dst += 4 * N) {
      const __m128i t = _mm_or_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(src + k)), opaque);
      __m128i* out = reinterpret_cast<__m128i*>(dst);
      if constexpr (N == 2) {
        _mm_storeu_si128(out, _mm_unpacklo_epi32(t, t));
        _mm_storeu_si128(out + 1, _mm_unpackhi_epi32(t, t));
      } else if constexpr (N == 3) {
        _mm_storeu_si128(out, _mm_shuffle_epi32(t, _MM_SHUFFLE(1, 0, 0, 0)));
        _mm_storeu_si128(out + 1, _mm_shuffle_epi32(t, _MM_SHUFFLE(2, 2, 1, 1)));
        _mm_storeu_si128(out + 2, _mm_shuffle_epi32(t, _MM_SHUFFLE(3, 3, 3, 2)));
      } else {
        _mm_storeu_si128(out, _mm_shuffle_epi32(t, _MM_SHUFFLE(0, 0, 0, 0)));
        _mm_storeu_si128(out + 1, _mm_shuffle_epi32(t, _MM_SHUFFLE(1, 1, 1, 1)));
        _mm_storeu_si128(out + 2, _mm_shuffle_epi32(t, _MM_SHUFFLE(2, 2, 2, 2)));
        _mm_storeu_si128(out + 3, _mm_shuffle_epi32(t, _MM_SHUFFLE(3, 3, 3, 3)));
      }
    }
  }
#endif
  for (; k < n; ++k, dst += N) {
    const uint32_t value = write.Replacement(src[k]);
    for (int m = 0; m < N; ++m) dst[m] = value;
  }
}

// `count` pixels of a row from a run's start on, in runs of N pixels per
// texel from `texel` on (the zoom's enlargement: N known here, the runs
// need no table). Texels that replace what they cover, nearly all of them
// in a zoomed frame, are written a run at a time; any other texel goes
// through the write.
template <int N, class Write>
bool DrawRowEvery(const uint32_t* src, int texel, uint32_t* dst, int count, Write write) {
  src += texel;
  const int whole = count / N;  // texels drawn on all N of their pixels
  bool replaced = true;
  if (AllReplace(src, whole, write)) {
    Enlarge<N>(src, whole, dst, write);
  } else {
    for (int k = 0; k < whole;) {
      const int run = ReplacingRun(src + k, whole - k, write);
      Enlarge<N>(src + k, run, dst + N * k, write);
      k += run;
      if (k < whole) {
        replaced = DrawRun(src[k], dst, N * k, N * k + N, write) && replaced;
        ++k;
      }
    }
  }
  if (whole * N < count) replaced = DrawRun(src[whole], dst, whole * N, count, write) && replaced;
  return replaced;
}

template <int N, class Write>
bool DrawRowEnlarged(const uint32_t* src, const IndexTable& cols, uint32_t* dst, int count,
                     Write write) {
  const int lead = std::min(count, (N - cols.offset % N) % N);  // the rest of a clipped first run
  bool replaced = DrawRowRuns(src, cols, dst, 0, lead, write);
  if (lead < count) {
    replaced = DrawRowEvery<N>(src, cols.index[lead], dst + lead, count - lead, write) && replaced;
  }
  return replaced;
}

template <class Write>
bool DrawRow(const uint32_t* src, const IndexTable& cols, uint32_t* dst, int count, Write write) {
  switch (cols.every) {
    case 2: return DrawRowEnlarged<2>(src, cols, dst, count, write);
    case 3: return DrawRowEnlarged<3>(src, cols, dst, count, write);
    case 4: return DrawRowEnlarged<4>(src, cols, dst, count, write);
    default: return DrawRowRuns(src, cols, dst, 0, count, write);
  }
}

// Scaled or mirrored columns through an index table. Neighbouring pixels
// that sample the same texel (a run, as in every enlarged draw) take one
// value when the texel replaces what it covers, and are passed over when it
// is skipped. When a row repeats the texture row of the row above and that
// row was wholly replaced, the row above is copied: the zoomed frame case.
template <class Write>
void DrawNearest(const Job& job, const IndexTable& cols, const int* rows, Write write) {
  const int tw = job.texture.Width();
  const int count = job.sx.end - job.sx.begin;
  int previousRow = -1;
  bool previousReplaced = false;
  const uint32_t* previous = nullptr;
  for (int j = job.sy.begin; j < job.sy.end; ++j) {
    const int row = rows[j - job.sy.begin];
    uint32_t* dst = job.target.Data() + static_cast<size_t>(j) * job.target.Width() + job.sx.begin;
    if (row == previousRow && previousReplaced) {
      std::copy(previous, previous + count, dst);
      previous = dst;
      continue;
    }
    const uint32_t* src = job.texture.Data() + static_cast<size_t>(row) * tw;
    previousReplaced = DrawRow(src, cols, dst, count, write);
    previousRow = row;
    previous = dst;
  }
}

template <class Write>
void DrawLinear(const Job& job, const std::vector<LinearTap>& cols,
                const std::vector<LinearTap>& rows, Write write) {
  const int tw = job.texture.Width();
  const int count = job.sx.end - job.sx.begin;
  for (int j = job.sy.begin; j < job.sy.end; ++j) {
    const LinearTap& ty = rows[j - job.sy.begin];
    const uint32_t* row0 = job.texture.Data() + static_cast<size_t>(ty.k0) * tw;
    const uint32_t* row1 = job.texture.Data() + static_cast<size_t>(ty.k1) * tw;
    uint32_t* dst = job.target.Data() + static_cast<size_t>(j) * job.target.Width() + job.sx.begin;
    for (int i = 0; i < count; ++i) write(Bilinear(row0, row1, cols[i], ty.f), dst[i]);
  }
}

template <class Write>
void DrawWith(const Job& job, bool linear, Write write) {
  const int tw = job.texture.Width();
  const int th = job.texture.Height();
  if (linear) {
    static thread_local std::vector<LinearTap> cols, rows;
    LinearTaps(job.sx, tw, cols);
    LinearTaps(job.sy, th, rows);
    DrawLinear(job, cols, rows, write);
    return;
  }
  const bool straightColumns = !job.sx.mirrored && job.sx.length == tw;
  if (straightColumns && !job.sy.mirrored && job.sy.length == th) {
    // Unscaled, the tile case: the centre of pixel row j lies in texture
    // row j - first, with no table to look up.
    DrawRuns(job, [first = job.sy.first](int j) { return j - first; }, write);
    return;
  }
  DrawTables tables;
  const int* rows = tables.Rows(job.sy, th).index;
  if (straightColumns) {
    DrawRuns(job, [rows, begin = job.sy.begin](int j) { return rows[j - begin]; }, write);
    return;
  }
  DrawNearest(job, tables.Columns(job.sx, tw), rows, write);
}

// The texels of `key` colour are left out: what a masked copy shows, since
// the copy gives them alpha 0, which every blend but the solid one skips.
template <class Write>
struct Keyed {
  Write write;
  uint32_t key;
  // `&` rather than `&&`: no branch, so that runs of the test can be vectorised.
  bool Replaces(uint32_t t) const { return ((t & 0xFFFFFFu) != key) & write.Replaces(t); }
  bool Skips(uint32_t t) const { return (t & 0xFFFFFFu) == key || write.Skips(t); }
  static constexpr bool kCopiesTexel = Write::kCopiesTexel;
  uint32_t Replacement(uint32_t t) const { return write.Replacement(t); }
  void operator()(uint32_t t, uint32_t& d) const {
    if ((t & 0xFFFFFFu) != key) write(t, d);
  }
};

struct Unkeyed {
  template <class Write>
  Write operator()(Write write) const { return write; }
};

struct KeyedBy {
  uint32_t key;
  template <class Write>
  Keyed<Write> operator()(Write write) const { return {write, key}; }
};

// The paint's blend picks the per-pixel write; `wrap` may wrap it.
template <class Wrap>
void DrawPainted(const Job& job, bool linear, const Paint& paint, Wrap wrap) {
  const Tint tint{static_cast<uint32_t>(paint.r), static_cast<uint32_t>(paint.g),
                  static_cast<uint32_t>(paint.b)};
  const bool white = paint.r == 255 && paint.g == 255 && paint.b == 255;
  switch (paint.blend) {
    case 2:
      DrawWith(job, linear, wrap(SolidTinted{tint}));
      break;
    case 3:
      if (paint.alpha > 0.0f) DrawWith(job, linear, wrap(AlphaTinted{tint, paint.alpha}));
      break;
    default: {
      const uint32_t threshold = MaskThreshold(paint.alpha);
      if (threshold > 255) break;
      if (white) {
        DrawWith(job, linear, wrap(MaskCopy{threshold}));
      } else {
        DrawWith(job, linear, wrap(MaskTinted{threshold, tint}));
      }
      break;
    }
  }
}

}  // namespace

void CanvasDrawTexture(PixelBuffer& target, const PixelBuffer& texture, bool filtered, double x,
                       double y, double w, double h, const Paint& paint) {
  if (texture.Width() <= 0 || texture.Height() <= 0) return;
  Job job{target, texture, {}, {}};
  if (!Cover(x, w, target.Width(), job.sx) || !Cover(y, h, target.Height(), job.sy)) return;
  const bool linear =
      filtered && (job.sx.length != texture.Width() || job.sy.length != texture.Height());
  DrawPainted(job, linear, paint, Unkeyed{});
}

void CanvasDrawTextureKeyed(PixelBuffer& target, const PixelBuffer& texture, uint32_t key, double x,
                            double y, double w, double h, const Paint& paint) {
  if (paint.blend == 2) {
    // The solid blend writes the colour the masked copy gives its
    // transparent texels too: draw that copy.
    const PixelBufferPtr masked = MaskPixelBuffer(texture, (key >> 16) & 0xFF, (key >> 8) & 0xFF, key & 0xFF);
    CanvasDrawTexture(target, *masked, false, x, y, w, h, paint);
    return;
  }
  if (texture.Width() <= 0 || texture.Height() <= 0) return;
  Job job{target, texture, {}, {}};
  if (!Cover(x, w, target.Width(), job.sx) || !Cover(y, h, target.Height(), job.sy)) return;
  DrawPainted(job, false, paint, KeyedBy{key & 0xFFFFFFu});
}

}  // namespace platform
