// The window's own drawing of a battle-sized picture (720 x 440) onto its pixels: packed pictures
// (three bytes a pixel) widened against plain four-byte copies, and the fade's blend.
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

void BM_CopyPacked(benchmark::State& state) {
  Pictures p;
  for (auto _ : state) {
    copyPacked(p.packedRows(), p.targetRows(), kWidth, kHeight);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_CopyPacked)->Unit(benchmark::kMicrosecond);

void BM_CopyPixels(benchmark::State& state) {
  Pictures p;
  for (auto _ : state) {
    copyPixels(p.wideRows(), p.targetRows(), kWidth, kHeight);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_CopyPixels)->Unit(benchmark::kMicrosecond);

void BM_BlendPacked(benchmark::State& state) {
  Pictures p;
  for (auto _ : state) {
    blendPacked(p.packedRows(), p.targetRows(), kWidth, kHeight, 200);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_BlendPacked)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace delve
