// `above`: the battle area. Shows the floor's backdrop and takes the player's taps.
#pragma once

#include "core/game_object.h"
#include "core/kinds.h"

namespace delve {

class BattleArea : public GameObject {
 public:
  explicit BattleArea(GameContext& c) : GameObject(c, kinds::above) {}
  void onCreate() override;
  bool fixedControl() const override { return true; }
  void onPress(const Touch& touch) override;
  // The tap attack.
  void onRelease(const Touch& touch) override;
  // The A key leaves the monster with 1 hit point, whatever is open.
  void onKeyRelease(Key key) override;
};

// The tap share in per cent for an imitation weapon level: 10, 11, 13, 16, 20, 25 for 0..5.
double tapShare(double imiweaponlevel);
// A tap's damage: the share of the last swing's damage, rounded up. No roll of its own.
double tapDamage(const Wp1& wp1);

}  // namespace delve
