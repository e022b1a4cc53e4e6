// Headless frames of each autoplayer strategy well into the game, undrawn: the pace of the balance
// report's runs.
#include <benchmark/benchmark.h>

#include "app/autoplay.h"
#include "app/game.h"
#include "core/save_file.h"
#include "platform/headless/memory_storage.h"
#include "platform/local/local_services.h"
#include "platform/local/seeded_random.h"

namespace delve {
namespace {

// The late save of the strategy tests: deep floors, buildings, gear, pets, an accessory, crystals.
Wp1 lateSave() {
  Wp1 w;
  w.stage = w.highstage = 620;
  w.plusstage = 900;
  w.money = 5e9;
  w.crystal = 400;
  w.weaponlevel = w.weaponskin = 200;
  w.imiweaponlevel = 3;
  w.head = w.torso = w.pant = 5;
  w.headskin = w.torsoskin = w.pantskin = 5;
  w.build = {500, 500, 500, 400, 200, 50, 0, 0, 0, 0};
  w.petlv = {0, 5, 3, 2, 0, 0, 0};
  w.ring = {.op1 = 4, .op2 = 7, .index1 = 6, .index2 = 3, .worn = 1, .lv = 3};
  w.mine1cool = 100;
  w.m = {0, 5000, 3000, 1000, 500, 100, 10, 0, 0};
  return w;
}

void BM_LateGameFrame(benchmark::State& state) {
  const Strategy& strategy = kStrategies[state.range(0)];
  state.SetLabel(std::string(strategy.name));
  // The backends of the report's runs: none keeps a history, so memory stays flat however long.
  const Catalogue catalogue = Catalogue::load(DELVE_CATALOGUE_PATH);
  MemoryStorage storage;
  SaveFile(storage).write(lateSave());
  SeededRandom random(1);
  NoAudio audio;
  NoAds ads;
  NoGameServices services;
  LastAddressBrowser browser;
  LocalSystem system;
  Game game(Platform{audio, storage, random, ads, services, browser, system, catalogue});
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
