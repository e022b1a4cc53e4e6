// The values that several parts of the game derive from the state, each written once and named
// after the field it fills.
#pragma once

#include "core/wp1.h"

namespace delve {

// weapondamage from the weapon level.
double weapondamageFor(double weaponlevel);
// damage1: (weapon damage + stat 6) × stat 4 / 100, not rounded.
double attackValue(const Wp1& wp1);
// tmonsterhp of floor `stage` with stat 11 (monster HP percent).
double floorHp(double stage, double stat11);
// speedvar from stat 12, rounded down (start-up, rebirth) or up (accessory changes).
double walkSpeedDown(double stat12);
double walkSpeedUp(double stat12);
// The HP bar's width in pixels, full.
inline constexpr double kHpBarWidth = 125;
// hppixel: the HP bar's filled width, rounded up; kHpBarWidth at full HP.
double hpPixel(double monsterhp, double tmonsterhp);
// What a rebirth from floor `stage` adds to restartdamage: 0 below floor 300, then k(k + 1)/2 + 1
// with k = ceil((stage - 299) / 100).
double rebirthGain(double stage);

}  // namespace delve
