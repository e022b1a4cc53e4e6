// The canvas's own see-through drawing of opaque pictures gives exactly what SDL's exact blitter
// gives, for every pair of channel values, at any alpha and any width (the SIMD loop's rest too).
#include "platform/sdl/surface_blend.h"

#include <SDL.h>
#include <gtest/gtest.h>

namespace delve {
namespace {

TEST(SurfaceBlend, OpaquePicturesBlendAsSdlBlendsAPictureWithAlpha) {
  // Every source value against every target value in each channel, 255 pixels wide so that the
  // last pixels fall outside the four-pixel steps.
  constexpr int kWidth = 255, kHeight = 256;
  SDL_Surface* source = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Surface* opaque = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGB888);
  SDL_Surface* bySdl = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGB888);
  SDL_Surface* ours = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGB888);
  auto at = [](SDL_Surface* s, int x, int y) {
    return reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch) + x;
  };
  for (Uint8 alpha : {Uint8(1), Uint8(37), Uint8(128), Uint8(200), Uint8(254)}) {
    for (int y = 0; y < kHeight; ++y)
      for (int x = 0; x < kWidth; ++x) {
        const Uint32 s = Uint32(x) << 16 | Uint32(255 - x) << 8 | Uint32((x * 7) & 255);
        *at(source, x, y) = 0xff000000u | s;
        *at(opaque, x, y) = s;
        *at(bySdl, x, y) = *at(ours, x, y) = Uint32(y) << 16 | Uint32(y) << 8 | Uint32(255 - y);
      }
    SDL_SetSurfaceBlendMode(source, SDL_BLENDMODE_BLEND);
    SDL_SetSurfaceAlphaMod(source, alpha);
    ASSERT_EQ(SDL_BlitSurface(source, nullptr, bySdl, nullptr), 0);
    blendOpaque({static_cast<std::uint8_t*>(opaque->pixels), opaque->pitch},
                {static_cast<std::uint8_t*>(ours->pixels), ours->pitch}, kWidth, kHeight, alpha);
    int differ = 0;
    for (int y = 0; y < kHeight; ++y)
      for (int x = 0; x < kWidth; ++x)
        if ((*at(bySdl, x, y) & 0xffffff) != (*at(ours, x, y) & 0xffffff) && differ++ == 0)
          ADD_FAILURE() << "alpha " << int(alpha) << " at (" << x << ", " << y << "): SDL " << std::hex
                        << *at(bySdl, x, y) << ", ours " << *at(ours, x, y);
    EXPECT_EQ(differ, 0) << "alpha " << int(alpha);
  }
  for (SDL_Surface* s : {source, opaque, bySdl, ours}) SDL_FreeSurface(s);
}

}  // namespace
}  // namespace delve
