#include "balance/balance_run.h"

#include <chrono>
#include <numeric>

#include "core/clock.h"
#include "game/game.h"
#include "platform/local/local_services.h"
#include "platform/local/memory_storage.h"
#include "platform/local/seeded_random.h"
#include "robot/autoplayer.h"

namespace delve {
namespace {

BalanceSample sampleOf(const Wp1& w, std::int64_t minute, int rebirths) {
  BalanceSample s{.minute = minute,
                  .floor = w.stage,
                  .deepest = w.highstage,
                  .miles = w.money,
                  .income = incomePerPayment(w),
                  .crystals = w.crystal,
                  .weaponLevel = w.weaponlevel,
                  .rebirths = rebirths};
  std::copy(w.build.begin(), w.build.begin() + kBuildingCount, s.buildings.begin());
  return s;
}

}  // namespace

double BalanceSample::buildingsOwned() const {
  return std::accumulate(buildings.begin(), buildings.end(), 0.0);
}

BalanceRun playStrategy(const Strategy& strategy, const Catalogue& catalogue, const BalancePlay& play) {
  MemoryStorage storage;
  SeededRandom random(play.seed);
  QuietBackends backends;
  Game game(backends.platform(storage, random, catalogue));
  Autoplayer player(strategy);

  BalanceRun run;
  run.strategy = &strategy;
  run.samples.reserve(static_cast<std::size_t>(play.minutes) + 1);
  const std::int64_t lastFrame = play.minutes * kFramesPerMinute;
  const auto start = std::chrono::steady_clock::now();
  int rebirths = 0;
  double lastFloor = 1;
  for (std::int64_t frame = 0; frame <= lastFrame; ++frame) {
    player.beforeFrame(game);
    game.frame();
    const Wp1& w = game.wp1();
    // Only a rebirth takes the floor back.
    if (w.stage < lastFloor) ++rebirths;
    lastFloor = w.stage;
    if (frame % kFramesPerMinute == 0) run.samples.push_back(sampleOf(w, frame / kFramesPerMinute, rebirths));
    run.frames = frame + 1;
    if (backends.system.quitRequested()) {
      run.quit = true;
      break;
    }
  }
  run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  return run;
}

}  // namespace delve
