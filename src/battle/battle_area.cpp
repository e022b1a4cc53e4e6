#include "battle/battle_area.h"

#include "core/depths.h"

namespace delve {

void BattleArea::onCreate() {
  x = 0;
  y = 100;
  sprite = "above_1";
  depth = depths::kBattleArea;
}

void BattleArea::onPress(const Touch&) { press().overlap = 1; }

void BattleArea::onRelease(const Touch&) {}

}  // namespace delve
