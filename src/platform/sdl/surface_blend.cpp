#include "platform/sdl/surface_blend.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace delve {
namespace {

// v / 255 rounded down, for v up to 255 * 255.
inline unsigned divide255(unsigned v) {
  return (v + 1 + (v >> 8)) >> 8;
}

#if defined(__SSE2__)
inline __m128i divide255(__m128i v) {
  const __m128i one = _mm_set1_epi16(1);
  return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(v, one), _mm_srli_epi16(v, 8)), 8);
}

// Eight channels of 16 bits: s * a / 255 + d * (255 - a) / 255.
inline __m128i blend8(__m128i s, __m128i d, __m128i a, __m128i rest) {
  return _mm_add_epi16(divide255(_mm_mullo_epi16(s, a)), divide255(_mm_mullo_epi16(d, rest)));
}
#endif

}  // namespace

void blendOpaque(PixelRows from, PixelRows to, int width, int height, std::uint8_t alpha) {
  const unsigned a = alpha, rest = 255 - alpha;
  const int bytes = width * 4;
  for (int y = 0; y < height; ++y) {
    const std::uint8_t* s = from.pixels + y * from.pitch;
    std::uint8_t* d = to.pixels + y * to.pitch;
    int i = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128(), va = _mm_set1_epi16(short(a)),
                  vrest = _mm_set1_epi16(short(rest));
    for (; i + 16 <= bytes; i += 16) {
      const __m128i sp = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i));
      const __m128i dp = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + i));
      const __m128i low = blend8(_mm_unpacklo_epi8(sp, zero), _mm_unpacklo_epi8(dp, zero), va, vrest);
      const __m128i high = blend8(_mm_unpackhi_epi8(sp, zero), _mm_unpackhi_epi8(dp, zero), va, vrest);
      _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i), _mm_packus_epi16(low, high));
    }
#endif
    for (; i < bytes; ++i) d[i] = std::uint8_t(divide255(s[i] * a) + divide255(d[i] * rest));
  }
}

}  // namespace delve
