// The autoplayer's errands that spend miles: weapon levels, imitation grades and armour attempts on
// tab 2, buildings on tab 4. A shopping trip leaves the market, scrolls to each row it wants, presses
// its button, and goes back to the market when nothing more is worth buying.
#pragma once

#include <optional>
#include <string_view>

#include "core/wp1.h"
#include "robot/strategy.h"

namespace delve {

class Autoplayer;
class Game;

// What the player would buy next with the miles it has, and on which tab.
struct Purchase {
  int tab;
  std::string_view button;
};
std::optional<Purchase> nextPurchase(const Wp1& wp1, const Strategy& strategy = defaultStrategy());

// Errand: go shopping now and then, buy what is worth it, come back to the market.
bool spendMiles(Autoplayer& player, Game& game);

}  // namespace delve
