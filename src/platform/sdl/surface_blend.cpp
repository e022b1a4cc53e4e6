#include "platform/sdl/surface_blend.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__)
#include <tmmintrin.h>
#endif

#include <algorithm>
#include <cstring>

namespace delve {
namespace {

// v / 255 rounded down, for v up to 255 * 255.
inline unsigned divide255(unsigned v) {
  return (v + 1 + (v >> 8)) >> 8;
}

// How to blend one source pixel's four bytes (B, G, R, A in memory) onto the target's.
enum class Source { Opaque, WithAlpha, Color };

#if defined(__SSE2__)
inline __m128i divide255(__m128i v) {
  const __m128i one = _mm_set1_epi16(1);
  return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(v, one), _mm_srli_epi16(v, 8)), 8);
}

// Two pixels as eight 16-bit channels: s * a / 255 + d * (255 - a) / 255, where a is `alpha` or,
// with alphas of their own, each pixel's alpha times `alpha`.
template <Source kind>
inline __m128i blend2(__m128i s, __m128i d, __m128i alpha) {
  __m128i a = alpha;
  if constexpr (kind == Source::WithAlpha) {
    const __m128i own = _mm_shufflehi_epi16(_mm_shufflelo_epi16(s, 0xff), 0xff);
    a = divide255(_mm_mullo_epi16(own, alpha));
  }
  const __m128i rest = _mm_sub_epi16(_mm_set1_epi16(255), a);
  return _mm_add_epi16(divide255(_mm_mullo_epi16(s, a)), divide255(_mm_mullo_epi16(d, rest)));
}
#endif

template <Source kind>
void blend(const std::uint8_t* from, int fromPitch, PixelRows to, int width, int height, std::uint8_t alpha) {
  const int bytes = width * 4;
  for (int y = 0; y < height; ++y) {
    const std::uint8_t* s = from + std::ptrdiff_t{y} * fromPitch;
    std::uint8_t* d = to.pixels + std::ptrdiff_t{y} * to.pitch;
    int i = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128(), va = _mm_set1_epi16(short(alpha));
    for (; i + 16 <= bytes; i += 16) {
      const __m128i sp = _mm_loadu_si128(reinterpret_cast<const __m128i*>(kind == Source::Color ? s : s + i));
      const __m128i dp = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + i));
      const __m128i low = blend2<kind>(_mm_unpacklo_epi8(sp, zero), _mm_unpacklo_epi8(dp, zero), va);
      const __m128i high = blend2<kind>(_mm_unpackhi_epi8(sp, zero), _mm_unpackhi_epi8(dp, zero), va);
      _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i), _mm_packus_epi16(low, high));
    }
#endif
    for (; i < bytes; i += 4) {
      const std::uint8_t* p = kind == Source::Color ? s : s + i;
      const unsigned a = kind == Source::WithAlpha ? divide255(p[3] * unsigned(alpha)) : alpha;
      for (int c = 0; c < 4; ++c)
        d[i + c] = std::uint8_t(divide255(p[c] * a) + divide255(d[i + c] * (255 - a)));
    }
  }
}

}  // namespace

void blendOpaque(PixelRows from, PixelRows to, int width, int height, std::uint8_t alpha) {
  blend<Source::Opaque>(from.pixels, from.pitch, to, width, height, alpha);
}

namespace {

// One channel as SDL blends a picture's own alphas without a modulation: a pixel of alpha 0 leaves
// the target, one of 255 replaces it, and between them each product is cut to 8 bits.
inline std::uint8_t blendOwnAlpha(unsigned s, unsigned d, unsigned a) {
  if (a == 0) return std::uint8_t(d);
  if (a == 255) return std::uint8_t(s);
  return std::uint8_t(((s * a) >> 8) + ((d * (255 - a)) >> 8));
}

void blendOwnAlphas(PixelRows from, PixelRows to, int width, int height) {
  const int bytes = width * 4;
  for (int y = 0; y < height; ++y) {
    const std::uint8_t* s = from.pixels + std::ptrdiff_t{y} * from.pitch;
    std::uint8_t* d = to.pixels + std::ptrdiff_t{y} * to.pitch;
    int i = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128(), full = _mm_set1_epi16(255);
    const __m128i alphas = _mm_set1_epi32(int(0xff000000u));
    for (; i + 16 <= bytes; i += 16) {
      const __m128i sp = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i));
      const __m128i dp = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + i));
      const __m128i own = _mm_and_si128(sp, alphas);
      const __m128i clear = _mm_cmpeq_epi32(own, zero), solid = _mm_cmpeq_epi32(own, alphas);
      if (_mm_movemask_epi8(clear) == 0xffff) continue;
      auto half = [&](__m128i s16, __m128i d16) {
        const __m128i a = _mm_shufflehi_epi16(_mm_shufflelo_epi16(s16, 0xff), 0xff);
        return _mm_add_epi16(_mm_srli_epi16(_mm_mullo_epi16(s16, a), 8),
                             _mm_srli_epi16(_mm_mullo_epi16(d16, _mm_sub_epi16(full, a)), 8));
      };
      __m128i out = _mm_packus_epi16(half(_mm_unpacklo_epi8(sp, zero), _mm_unpacklo_epi8(dp, zero)),
                                     half(_mm_unpackhi_epi8(sp, zero), _mm_unpackhi_epi8(dp, zero)));
      out = _mm_or_si128(_mm_and_si128(solid, sp), _mm_andnot_si128(solid, out));
      out = _mm_or_si128(_mm_and_si128(clear, dp), _mm_andnot_si128(clear, out));
      _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i), out);
    }
#endif
    for (; i < bytes; i += 4)
      for (int c = 0; c < 4; ++c) d[i + c] = blendOwnAlpha(s[i + c], d[i + c], s[i + 3]);
  }
}

}  // namespace

void blendWithAlpha(PixelRows from, PixelRows to, int width, int height, std::uint8_t alpha) {
  // SDL blends by another rule when nothing modulates the picture's alphas.
  if (alpha == 255)
    blendOwnAlphas(from, to, width, height);
  else
    blend<Source::WithAlpha>(from.pixels, from.pitch, to, width, height, alpha);
}

void copyPixels(PixelRows from, PixelRows to, int width, int height) {
  for (int y = 0; y < height; ++y)
    std::memcpy(to.pixels + std::ptrdiff_t{y} * to.pitch, from.pixels + std::ptrdiff_t{y} * from.pitch,
                std::size_t(width) * 4);
}

namespace {

// One row of packed pixels (B, G, R) as four bytes a pixel (B, G, R, 255), from `x` on.
void widenRest(const std::uint8_t* s, std::uint8_t* d, int x, int count) {
  for (s += std::ptrdiff_t{x} * 3, d += std::ptrdiff_t{x} * 4; x < count; ++x, s += 3, d += 4) {
    d[0] = s[0];
    d[1] = s[1];
    d[2] = s[2];
    d[3] = 255;
  }
}

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
// Four pixels a shuffle, where the processor has SSSE3 (every x86-64 of the last fifteen years; the
// build itself targets the first ones): a quarter of the time of the bytes one by one, near a copy.
__attribute__((target("ssse3"))) void widenShuffled(const std::uint8_t* s, std::uint8_t* d, int count) {
  const __m128i spread = _mm_setr_epi8(0, 1, 2, -1, 3, 4, 5, -1, 6, 7, 8, -1, 9, 10, 11, -1);
  const __m128i opaque = _mm_set1_epi32(int(0xff000000u));
  int x = 0;
  // Each load reads sixteen bytes for twelve: it stops while they are all in the row.
  for (; x * 3 + 16 <= count * 3; x += 4) {
    const __m128i packed = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + std::ptrdiff_t{x} * 3));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(d + std::ptrdiff_t{x} * 4),
                     _mm_or_si128(_mm_shuffle_epi8(packed, spread), opaque));
  }
  widenRest(s, d, x, count);
}

void widenRow(const std::uint8_t* s, std::uint8_t* d, int count) {
  static const bool shuffles = __builtin_cpu_supports("ssse3");
  if (shuffles)
    widenShuffled(s, d, count);
  else
    widenRest(s, d, 0, count);
}
#else
void widenRow(const std::uint8_t* s, std::uint8_t* d, int count) {
  widenRest(s, d, 0, count);
}
#endif

}  // namespace

void copyPacked(PixelRows from, PixelRows to, int width, int height) {
  for (int y = 0; y < height; ++y)
    widenRow(from.pixels + std::ptrdiff_t{y} * from.pitch, to.pixels + std::ptrdiff_t{y} * to.pitch, width);
}

void blendPacked(PixelRows from, PixelRows to, int width, int height, std::uint8_t alpha) {
  // A piece of a row at a time, widened in a buffer of its own.
  constexpr int kPiece = 256;
  std::uint8_t wide[kPiece * 4];
  for (int y = 0; y < height; ++y) {
    const std::uint8_t* s = from.pixels + std::ptrdiff_t{y} * from.pitch;
    std::uint8_t* d = to.pixels + std::ptrdiff_t{y} * to.pitch;
    for (int x = 0; x < width; x += kPiece) {
      const int n = std::min(kPiece, width - x);
      widenRow(s + std::ptrdiff_t{x} * 3, wide, n);
      blend<Source::Opaque>(wide, 0, PixelRows{d + std::ptrdiff_t{x} * 4, 0}, n, 1, alpha);
    }
  }
}

void blendColor(PixelRows to, int width, int height, std::uint32_t rgb, std::uint8_t alpha) {
  // Four pixels of the colour, read as a source row that never moves on.
  const std::uint8_t one[4] = {std::uint8_t(rgb), std::uint8_t(rgb >> 8), std::uint8_t(rgb >> 16), 255};
  std::uint8_t four[16];
  for (int i = 0; i < 16; ++i) four[i] = one[i % 4];
  blend<Source::Color>(four, 0, to, width, height, alpha);
}

}  // namespace delve
