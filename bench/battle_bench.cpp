// Headless frames during a fight with a screen full of floating numbers and loot on the ground.
#include <benchmark/benchmark.h>

#include "battle/floating_number.h"
#include "battle/loot.h"
#include "game/game.h"
#include "platform/fakes/headless_platform.h"
#include "platform/local/memory_storage.h"
#include "platform/local/seeded_random.h"
#include "platform/recording_canvas.h"

namespace delve {
namespace {

void BM_FightFrame(benchmark::State& state) {
  HeadlessPlatform backends(Catalogue::load(DELVE_CATALOGUE_PATH), std::make_unique<MemoryStorage>(),
                            std::make_unique<SeededRandom>(1));
  Game game(backends.platform());
  RecordingCanvas canvas;
  while (game.wp1().movement != 0) game.frame(canvas);
  GameContext& context = game.context();
  game.wp1().monsterhp = game.wp1().tmonsterhp = 1e300;  // the fight never ends
  // Sixty items on both sides of the standing hero, out of its reach.
  for (int i = 0; i < 60; ++i) {
    LootItem& item = game.world().create<LootItem>(context, kLootRows[i % std::size(kLootRows)]);
    item.x = i % 2 ? 20 + 5 * i : 490 + 3 * i;
    item.y = 449;
  }
  std::int64_t frames = 0;
  for (auto _ : state) {
    // Three swing numbers a frame keep about sixty on screen; a tap every other frame (fifteen a
    // second, faster than any thumb) keeps three more.
    for (int i = 0; i < 3; ++i) createFloatingNumber(context, FloatingKind::Swing);
    if (frames % 2 == 0) {
      game.press(300, 260);
      game.release(300, 260);
    }
    game.frame(canvas);
    benchmark::DoNotOptimize(canvas.texts().size());
    ++frames;
  }
  state.counters["numbers"] = double(game.world().count("damage_") + game.world().count("userdamage_"));
  state.counters["loot"] = double(game.world().all<LootItem>().size());
  state.counters["frames/s"] = benchmark::Counter(double(frames), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_FightFrame);

}  // namespace
}  // namespace delve
