// `above`: the battle area. Shows the floor's backdrop and takes the player's taps.
#pragma once

#include "core/game_object.h"

namespace delve {

class BattleArea : public GameObject {
 public:
  explicit BattleArea(GameContext& c) : GameObject(c, "above") {}
  void onCreate() override;
  bool fixedControl() const override { return true; }
  void onPress(const Touch& touch) override;
  void onRelease(const Touch& touch) override;

  // 1 while the current press began on the save button.
  double aboveoverlap = 0;
};

}  // namespace delve
