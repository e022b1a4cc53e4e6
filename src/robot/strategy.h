// How the player robot plays: how fast it taps, what it spends on, whether it rebirths. Every
// errand reads the strategy of its player before it acts.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace delve {

struct Strategy {
  std::string_view name;
  std::string_view what;
  int tapPeriod;      // frames between taps on the monster; 0: never taps it
  int mineTapPeriod;  // frames between taps on the mine picture; 0: never visits the mines
  bool buysGear;      // imitation grades and armour attempts (weapon levels are always bought)
  bool buysBuildings;
  bool spendsCrystals;  // the social rewards too: pets, potions, accessory rerolls
  bool rebirths;
};

// clang-format off
inline constexpr Strategy kStrategies[] = {
    {.name = "balanced", .what = "taps about four times a second and spends on everything, pets before rerolls",
     .tapPeriod = 8, .mineTapPeriod = 6, .buysGear = true, .buysBuildings = true, .spendsCrystals = true, .rebirths = true},
    {.name = "idle", .what = "never taps, not even in the mines; only sells and spends",
     .tapPeriod = 0, .mineTapPeriod = 0, .buysGear = true, .buysBuildings = true, .spendsCrystals = true, .rebirths = true},
    {.name = "tapper", .what = "taps as fast as a player could, about six times a second, and spends on everything",
     .tapPeriod = 5, .mineTapPeriod = 5, .buysGear = true, .buysBuildings = true, .spendsCrystals = true, .rebirths = true},
    {.name = "hoarder", .what = "taps like the balanced player but spends only on the weapon and never rebirths",
     .tapPeriod = 8, .mineTapPeriod = 6, .buysGear = false, .buysBuildings = false, .spendsCrystals = false, .rebirths = false},
};
// clang-format on

inline const Strategy& defaultStrategy() {
  return kStrategies[0];
}
// The strategy of this name, or null.
const Strategy* findStrategy(std::string_view name);
// "balanced, idle, tapper, hoarder".
std::string strategyNames();

}  // namespace delve
