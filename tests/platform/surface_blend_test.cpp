// The canvas's own see-through drawing gives exactly what SDL's exact blitters give, for every pair
// of channel values, at any alpha and any width (the SIMD loop's rest too).
#include "platform/sdl/surface_blend.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <functional>
#include <ostream>

namespace delve {
namespace {

constexpr int kWidth = 255, kHeight = 256;  // 255 wide: the last pixels fall outside the steps of four

Uint32* at(SDL_Surface* s, int x, int y) {
  return reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch) + x;
}

PixelRows rows(SDL_Surface* s) {
  return {static_cast<std::uint8_t*>(s->pixels), s->pitch};
}

struct BlendCase {
  const char* name;
  // Source pixel (ARGB) at a place: every value against every target value in each channel.
  std::function<Uint32(int x, int y)> source;
  // SDL's drawing, and ours, of the source onto an RGB888 target at `alpha`.
  std::function<void(SDL_Surface*source, SDL_Surface*target, Uint8 alpha)> bySdl, ours;
  bool oursWhole = false;  // the canvas draws it itself at full opacity too, not only see-through
};
void PrintTo(const BlendCase& c, std::ostream* os) {
  *os << c.name;
}

void sdlBlit(SDL_Surface* source, SDL_Surface* target, Uint8 alpha) {
  SDL_SetSurfaceBlendMode(source, SDL_BLENDMODE_BLEND);
  SDL_SetSurfaceAlphaMod(source, alpha);
  ASSERT_EQ(SDL_BlitSurface(source, nullptr, target, nullptr), 0);
}

constexpr Uint32 kColor = 0x40c0a0;

const BlendCase kCases[] = {
    {"OpaquePicture",
     [](int x, int) { return 0xff000000u | Uint32(x) << 16 | Uint32(255 - x) << 8 | Uint32(x * 7 & 255); },
     sdlBlit,
     [](SDL_Surface* s, SDL_Surface* t, Uint8 a) { blendOpaque(rows(s), rows(t), kWidth, kHeight, a); }},
    {"PackedPicture",
     [](int x, int) { return 0xff000000u | Uint32(x) << 16 | Uint32(255 - x) << 8 | Uint32(x * 7 & 255); },
     sdlBlit,
     [](SDL_Surface* s, SDL_Surface* t, Uint8 a) {
       SDL_Surface* packed = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_BGR24, 0);
       ASSERT_NE(packed, nullptr);
       if (a == 255)
         copyPacked(rows(packed), rows(t), kWidth, kHeight);
       else
         blendPacked(rows(packed), rows(t), kWidth, kHeight, a);
       SDL_FreeSurface(packed);
     },
     true},
    {"PictureWithAlpha",
     [](int x, int y) {
       return Uint32((x * 13 + y * 7) & 255) << 24 | Uint32(x) << 16 | Uint32(y) << 8 | Uint32(x ^ y);
     },
     sdlBlit,
     [](SDL_Surface* s, SDL_Surface* t, Uint8 a) { blendWithAlpha(rows(s), rows(t), kWidth, kHeight, a); },
     true},
    {"FilledRectangle", [](int, int) { return 0u; },
     [](SDL_Surface*, SDL_Surface* t, Uint8 a) {
       SDL_Renderer* r = SDL_CreateSoftwareRenderer(t);
       SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
       SDL_SetRenderDrawColor(r, kColor >> 16, kColor >> 8 & 255, kColor & 255, a);
       SDL_RenderFillRect(r, nullptr);
       SDL_RenderPresent(r);
       SDL_DestroyRenderer(r);
     },
     [](SDL_Surface*, SDL_Surface* t, Uint8 a) { blendColor(rows(t), kWidth, kHeight, kColor, a); }},
};

class SurfaceBlend : public ::testing::TestWithParam<BlendCase> {};
INSTANTIATE_TEST_SUITE_P(Blends, SurfaceBlend, ::testing::ValuesIn(kCases),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_P(SurfaceBlend, GivesWhatSdlGives) {
  const BlendCase& c = GetParam();
  SDL_Surface* source = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Surface* bySdl = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGB888);
  SDL_Surface* ours = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGB888);
  for (Uint8 alpha : {Uint8(1), Uint8(37), Uint8(128), Uint8(200), Uint8(254), Uint8(255)}) {
    if (alpha == 255 && !c.oursWhole) continue;
    for (int y = 0; y < kHeight; ++y)
      for (int x = 0; x < kWidth; ++x) {
        *at(source, x, y) = c.source(x, y);
        *at(bySdl, x, y) = *at(ours, x, y) = Uint32(y) << 16 | Uint32(y) << 8 | Uint32(255 - y);
      }
    c.bySdl(source, bySdl, alpha);
    c.ours(source, ours, alpha);
    int differ = 0;
    for (int y = 0; y < kHeight; ++y)
      for (int x = 0; x < kWidth; ++x)
        if ((*at(bySdl, x, y) & 0xffffff) != (*at(ours, x, y) & 0xffffff) && differ++ == 0)
          ADD_FAILURE() << "alpha " << int(alpha) << " at (" << x << ", " << y << "): SDL " << std::hex
                        << *at(bySdl, x, y) << ", ours " << *at(ours, x, y);
    EXPECT_EQ(differ, 0) << "alpha " << int(alpha);
  }
  for (SDL_Surface* s : {source, bySdl, ours}) SDL_FreeSurface(s);
}

}  // namespace
}  // namespace delve
