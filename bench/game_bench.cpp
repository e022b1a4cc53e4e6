// Whole-game headless frames: the real game on the headless backends, drawn on the recording canvas
// as a test draws them, or not drawn at all as a headless run goes between its pictures.
#include <benchmark/benchmark.h>

#include "game/game.h"
#include "platform/fakes/headless_platform.h"
#include "platform/local/memory_storage.h"
#include "platform/local/seeded_random.h"
#include "platform/recording_canvas.h"
#include "robot/autoplayer.h"

namespace delve {
namespace {

void BM_HeadlessGameFrame(benchmark::State& state) {
  HeadlessPlatform backends(Catalogue::load(DELVE_CATALOGUE_PATH), std::make_unique<MemoryStorage>(),
                            std::make_unique<SeededRandom>(1));
  Game game(backends.platform());
  RecordingCanvas canvas;
  Autoplayer player;
  for (int i = 0; i < 200; ++i) game.frame(canvas);  // past start-up
  for (auto _ : state) {
    player.beforeFrame(game);
    game.frame(canvas);
  }
  state.counters["frames/s"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_HeadlessGameFrame);

// In a fight, as `delve --headless --autoplay` runs it: nothing asks for the drawing, and the autosave
// writes to memory (a real folder adds its disk's syncs).
void BM_UndrawnGameFrame(benchmark::State& state) {
  HeadlessPlatform backends(Catalogue::load(DELVE_CATALOGUE_PATH), std::make_unique<MemoryStorage>(),
                            std::make_unique<SeededRandom>(1));
  Game game(backends.platform());
  Autoplayer player;
  while (game.lastFrame() < 200 || game.wp1().movement != 0) {  // into the first fight
    player.beforeFrame(game);
    game.frame();
  }
  for (auto _ : state) {
    player.beforeFrame(game);
    game.frame();
  }
  state.counters["frames/s"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_UndrawnGameFrame);

}  // namespace
}  // namespace delve
