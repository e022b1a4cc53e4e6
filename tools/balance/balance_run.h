// One strategy of the player robot played headless for a stretch of game time, as fast as the
// machine goes, with its state sampled once a game minute: the raw data of the balance report.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "core/building_table.h"
#include "platform/catalogue.h"
#include "robot/strategy.h"

namespace delve {

inline constexpr std::int64_t kFramesPerMinute = 30 * 60;

struct BalanceSample {
  std::int64_t minute = 0;
  double floor = 0, deepest = 0, miles = 0, income = 0, crystals = 0, weaponLevel = 0;
  std::array<double, kBuildingCount> buildings{};  // owned of each kind, row 1 first
  int rebirths = 0;

  double buildingsOwned() const;
};

struct BalanceRun {
  const Strategy* strategy = nullptr;
  std::vector<BalanceSample> samples;  // minute 0 (after start-up), 1, 2, ...
  std::int64_t frames = 0;
  double seconds = 0;  // wall-clock time of the run
  bool quit = false;   // the game asked to quit before the end
};

struct BalancePlay {
  std::int64_t minutes = 600;
  std::uint64_t seed = 1;
};

// Plays a new game with the strategy on backends that keep nothing (the save goes to memory),
// drawing nothing.
BalanceRun playStrategy(const Strategy& strategy, const Catalogue& catalogue, const BalancePlay& play);

}  // namespace delve
