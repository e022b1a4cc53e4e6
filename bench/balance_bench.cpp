// Headless frames of each autoplayer strategy well into the game, undrawn: the pace of the balance
// report's runs.
#include <benchmark/benchmark.h>

#include "core/save_file.h"
#include "game/game.h"
#include "platform/local/backends.h"
#include "platform/local/memory_storage.h"
#include "platform/local/seeded_random.h"
#include "robot/autoplayer.h"
#include "support/late_save.h"

namespace delve {
namespace {

void BM_LateGameFrame(benchmark::State& state) {
  const Strategy& strategy = kStrategies[state.range(0)];
  state.SetLabel(std::string(strategy.name));
  // The backends of the report's runs: none keeps a history, so memory stays flat however long.
  const Catalogue catalogue = Catalogue::load(DELVE_CATALOGUE_PATH);
  MemoryStorage storage;
  SaveFile(storage).write(lateSave());
  SeededRandom random(1);
  Backends backends(catalogue, storage, random);
  Game game(backends.platform());
  Autoplayer player(strategy);
  // Past start-up and the first errands, into the strategy's routine.
  for (int i = 0; i < 3000; ++i) {
    player.beforeFrame(game);
    game.frame();
  }
  for (auto _ : state) {
    player.beforeFrame(game);
    game.frame();
  }
  state.counters["frames/s"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_LateGameFrame)->DenseRange(0, std::size(kStrategies) - 1);

}  // namespace
}  // namespace delve
