/*
 * Pins the combat and walking formulas to worked values, chiefly where rounding or the order of
 * steps matters.
 */
#include "core/formulas.h"

#include <gtest/gtest.h>

namespace delve {
namespace {

TEST(FormulasTest, WeaponDamageTellingValues) {
  EXPECT_DOUBLE_EQ(weapondamageFor(0), 10);
  EXPECT_NEAR(weapondamageFor(1), 10.694, 1e-3);
  EXPECT_NEAR(weapondamageFor(100), 7193.5, 0.1);
  EXPECT_GT(weapondamageFor(300), 1e9) << "the attack value passes 10^9 at level 300";
}

TEST(FormulasTest, AttackValueAddsStat6ThenScalesByStat4) {
  Wp1 s;
  s.weapondamage = 10;
  EXPECT_EQ(attackValue(s), 10);
  s.option[6] = 5;
  s.option[4] = 150;
  // (10 + 5) * 150 / 100 = 22.5, while scaling before adding would give 20.
  EXPECT_EQ(attackValue(s), 22.5) << "not rounded";
}

TEST(FormulasTest, FloorHpTellingValues) {
  struct Case {
    double floor, hp, tolerance;
  };
  for (Case c : {Case{1, 25.859, 1e-3}, Case{10, 35.02, 1e-2}, Case{100, 680.79, 1e-2},
                 Case{300, 326709.97, 1e-2}, Case{1000, 1.27e13, 0.01e13}})
    EXPECT_NEAR(floorHp(c.floor, 100), c.hp, c.tolerance) << "floor " << c.floor;
  EXPECT_DOUBLE_EQ(floorHp(10, 50), floorHp(10, 100) / 2) << "stat 11 scales it";
}

// 105 percent of the base speed 6 is 6.3, which goes down to 6 or up to 7.
TEST(FormulasTest, WalkSpeedRoundsDownAtStartAndUpAfterAccessories) {
  EXPECT_EQ(walkSpeedDown(100), 6);
  EXPECT_EQ(walkSpeedDown(105), 6);
  EXPECT_EQ(walkSpeedUp(105), 7);
  EXPECT_EQ(walkSpeedUp(100), 6);
}

TEST(FormulasTest, HpBarRoundsUpAndMayGoNegative) {
  // 125 * 25 / 25.859 is about 120.8, which rounds up to 121.
  EXPECT_EQ(hpPixel(25, floorHp(1, 100)), 121) << "a new game's first monster";
  EXPECT_EQ(hpPixel(10, 10), 125);
  EXPECT_EQ(hpPixel(0, 10), 0);
  EXPECT_EQ(hpPixel(-1, 10), -12) << "ceil(-12.5)";
}

}  // namespace
}  // namespace delve
