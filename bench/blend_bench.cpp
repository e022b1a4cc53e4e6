// The window's own drawing of a battle-sized picture (720 x 440) onto its pixels: packed pictures
// (three bytes a pixel) widened against plain four-byte copies, the fade's blend, and a picture with
// alphas of its own by the canvas and by SDL's blitter.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "platform/sdl/surface_blend.h"

namespace delve {
namespace {

constexpr int kWidth = 720, kHeight = 440;

struct Pictures {
  std::vector<std::uint8_t> packed = std::vector<std::uint8_t>(std::size_t(kWidth) * kHeight * 3),
                            wide = std::vector<std::uint8_t>(std::size_t(kWidth) * kHeight * 4),
                            target = std::vector<std::uint8_t>(std::size_t(kWidth) * kHeight * 4);
  Pictures() {
    for (std::size_t i = 0; i < packed.size(); ++i) packed[i] = std::uint8_t(i * 7);
    for (std::size_t i = 0; i < wide.size(); ++i) wide[i] = std::uint8_t(i * 5);
  }
  PixelRows packedRows() { return {packed.data(), kWidth * 3}; }
  PixelRows wideRows() { return {wide.data(), kWidth * 4}; }
  PixelRows targetRows() { return {target.data(), kWidth * 4}; }
};

// One drawing of the picture's rows onto the target, timed.
template <class Draw>
void BM_Draw(benchmark::State& state, Draw draw) {
  Pictures p;
  for (auto _ : state) {
    draw(p);
    benchmark::ClobberMemory();
  }
}
BENCHMARK_CAPTURE(BM_Draw, CopyPacked, [](Pictures& p) {
  copyPacked(p.packedRows(), p.targetRows(), kWidth, kHeight);
})->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Draw, CopyPixels, [](Pictures& p) {
  copyPixels(p.wideRows(), p.targetRows(), kWidth, kHeight);
})->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Draw, BlendPacked, [](Pictures& p) {
  blendPacked(p.packedRows(), p.targetRows(), kWidth, kHeight, 200);
})->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Draw, BlendOwnAlphas, [](Pictures& p) {
  blendWithAlpha(p.wideRows(), p.targetRows(), kWidth, kHeight, 255);
})->Unit(benchmark::kMicrosecond);

void BM_SdlBlitOwnAlphas(benchmark::State& state) {
  Pictures p;
  SDL_Surface* from = SDL_CreateRGBSurfaceWithFormatFrom(p.wide.data(), kWidth, kHeight, 32, kWidth * 4,
                                                         SDL_PIXELFORMAT_ARGB8888);
  SDL_Surface* to = SDL_CreateRGBSurfaceWithFormatFrom(p.target.data(), kWidth, kHeight, 32, kWidth * 4,
                                                       SDL_PIXELFORMAT_RGB888);
  SDL_SetSurfaceBlendMode(from, SDL_BLENDMODE_BLEND);
  for (auto _ : state) {
    SDL_BlitSurface(from, nullptr, to, nullptr);
    benchmark::ClobberMemory();
  }
  SDL_FreeSurface(from);
  SDL_FreeSurface(to);
}
BENCHMARK(BM_SdlBlitOwnAlphas)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace delve
