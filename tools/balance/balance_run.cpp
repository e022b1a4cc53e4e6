/*
 * Runs one strategy through a headless game and records its progress. playStrategy wires the
 * backends, client, robot and a Sampler together, then runs the client to its frame limit. After
 * each frame the Sampler reads the game state and writes samples and the frame count straight into
 * the BalanceRun that playStrategy returns.
 */
#include "balance/balance_run.h"

#include <chrono>
#include <numeric>

#include "core/clock.h"
#include "game/game_client.h"
#include "platform/headless_shell.h"
#include "platform/local/backends.h"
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
  // Copies just the first kBuildingCount entries, so w.build must hold at least that many.
  std::copy(w.build.begin(), w.build.begin() + kBuildingCount, s.buildings.begin());
  return s;
}

}  // namespace

double BalanceSample::buildingsOwned() const {
  return std::accumulate(buildings.begin(), buildings.end(), 0.0);
}

namespace {

// Takes the state once a game minute, and counts the rebirths by the floor going back.
class Sampler : public Companion {
 public:
  explicit Sampler(BalanceRun& run) : run_(run) {}
  void afterFrame(Game& game) override {
    const Wp1& w = game.wp1();
    const std::int64_t frame = game.lastFrame();
    // Only a rebirth takes the floor back.
    if (w.stage < lastFloor_) ++rebirths_;
    // Updated every frame, so a drop from floor 120 to 1 counts once and the climb to 2 adds
    // nothing.
    lastFloor_ = w.stage;
    // Frames 0, 1800 and 3600 give minutes 0, 1 and 2; a rebirth on the sampled frame is already
    // counted.
    if (frame % kFramesPerMinute == 0)
      run_.samples.push_back(sampleOf(w, frame / kFramesPerMinute, rebirths_));
    run_.frames = frame + 1;
  }

 private:
  BalanceRun& run_;
  int rebirths_ = 0;
  double lastFloor_ = 1;
};

}  // namespace

BalanceRun playStrategy(const Strategy& strategy, const Catalogue& catalogue, const BalancePlay& play) {
  MemoryStorage storage;
  SeededRandom random(play.seed);
  Backends backends(catalogue, storage, random);
  GameClient client(backends.platform());
  Autoplayer player(strategy);
  BalanceRun run;
  Sampler sampler(run);
  client.add(player);
  client.add(sampler);
  // Frames count from 0, so the extra one lets 600 minutes end on frame 1,080,000 and yield sample
  // 600.
  client.stopAfter(play.minutes * kFramesPerMinute + 1);

  // Only the address is kept, so the strategy must outlive the returned run.
  run.strategy = &strategy;
  run.samples.reserve(static_cast<std::size_t>(play.minutes) + 1);
  const auto start = std::chrono::steady_clock::now();
  HeadlessShell().run(client);
  run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  run.quit = backends.system().quitRequested();
  return run;
}

}  // namespace delve
