// A frame of the game with the ore market open while the player drags its list up and down: the
// drag, the panel's update and motion, the rows' controls and all their texts on the recording canvas.
#include <benchmark/benchmark.h>

#include <cmath>

#include "game/game.h"
#include "platform/fakes/headless_platform.h"
#include "platform/local/memory_storage.h"
#include "platform/local/seeded_random.h"
#include "platform/recording_canvas.h"

namespace delve {
namespace {

void BM_MarketScrollFrame(benchmark::State& state) {
  HeadlessPlatform backends(Catalogue::load(DELVE_CATALOGUE_PATH), std::make_unique<MemoryStorage>(),
                            std::make_unique<SeededRandom>(1));
  Game game(backends.platform());
  RecordingCanvas canvas;
  for (int i = 0; i < 100; ++i) game.frame(canvas);  // past the start-up cover
  for (int tier = 1; tier <= 8; ++tier) game.wp1().m[tier] = 123456789.0 * tier;
  game.press(360, 1000);
  std::int64_t n = 0;
  std::size_t texts = 0;
  for (auto _ : state) {
    // Sweeps the whole range of the list once every 60 frames.
    game.drag(360, 1000 - 400 * std::sin(double(n++) * 0.105));
    game.frame(canvas);
    texts += canvas.texts().size();
  }
  state.counters["frames/s"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["texts/frame"] = double(texts) / double(state.iterations());
}
BENCHMARK(BM_MarketScrollFrame);

}  // namespace
}  // namespace delve
