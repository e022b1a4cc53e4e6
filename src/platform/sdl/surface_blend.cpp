#include "platform/sdl/surface_blend.h"

#if defined(__SSE2__)
#include <emmintrin.h>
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

void blendWithAlpha(PixelRows from, PixelRows to, int width, int height, std::uint8_t alpha) {
  blend<Source::WithAlpha>(from.pixels, from.pitch, to, width, height, alpha);
}

void copyPixels(PixelRows from, PixelRows to, int width, int height) {
  for (int y = 0; y < height; ++y)
    std::memcpy(to.pixels + std::ptrdiff_t{y} * to.pitch, from.pixels + std::ptrdiff_t{y} * from.pitch,
                std::size_t(width) * 4);
}

namespace {

// Runs `draw` over the packed rows a piece at a time, each piece widened to four bytes a pixel
// (alpha 255) in a buffer of its own: (pixels, count, where in the target).
template <class Draw>
void widened(PixelRows from, PixelRows to, int width, int height, Draw draw) {
  constexpr int kPiece = 256;
  std::uint8_t wide[kPiece * 4];
  for (int y = 0; y < height; ++y) {
    const std::uint8_t* s = from.pixels + std::ptrdiff_t{y} * from.pitch;
    std::uint8_t* d = to.pixels + std::ptrdiff_t{y} * to.pitch;
    for (int x = 0; x < width; x += kPiece) {
      const int n = std::min(kPiece, width - x);
      const std::uint8_t* p = s + std::ptrdiff_t{x} * 3;
      for (std::uint8_t *w = wide, *end = wide + std::ptrdiff_t{n} * 4; w != end; w += 4, p += 3) {
        w[0] = p[0];
        w[1] = p[1];
        w[2] = p[2];
        w[3] = 255;
      }
      draw(wide, n, d + std::ptrdiff_t{x} * 4);
    }
  }
}

}  // namespace

void copyPacked(PixelRows from, PixelRows to, int width, int height) {
  widened(from, to, width, height,
          [](const std::uint8_t* wide, int n, std::uint8_t* d) { std::memcpy(d, wide, std::size_t(n) * 4); });
}

void blendPacked(PixelRows from, PixelRows to, int width, int height, std::uint8_t alpha) {
  widened(from, to, width, height, [&](const std::uint8_t* wide, int n, std::uint8_t* d) {
    blend<Source::Opaque>(wide, 0, PixelRows{d, 0}, n, 1, alpha);
  });
}

void blendColor(PixelRows to, int width, int height, std::uint32_t rgb, std::uint8_t alpha) {
  // Four pixels of the colour, read as a source row that never moves on.
  const std::uint8_t one[4] = {std::uint8_t(rgb), std::uint8_t(rgb >> 8), std::uint8_t(rgb >> 16), 255};
  std::uint8_t four[16];
  for (int i = 0; i < 16; ++i) four[i] = one[i % 4];
  blend<Source::Color>(four, 0, to, width, height, alpha);
}

}  // namespace delve
