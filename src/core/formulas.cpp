/*
 * Each formula computes in doubles from its arguments alone and changes nothing, and stats given
 * in percent are divided by 100 here.
 */
#include "core/formulas.h"

#include <cmath>

namespace delve {

double weapondamageFor(double L) {
  return std::pow(10.0, 1 + L / 34.3 / std::pow(1.5, L / 2000));
}

double attackValue(const Wp1& wp1) {
  return (wp1.weapondamage + wp1.option[stat::kExtraAttack]) * wp1.option[stat::kTotalDamage] / 100;
}

double floorHp(double s, double stat11) {
  return std::pow(50.0, 1 + (s / 70) / std::pow(1.5, 1 + s / 2000)) / std::pow(2.0, 1 + s / 200) * stat11 /
         100;
}

double walkSpeedDown(double stat12) {
  return std::floor(6 * stat12 / 100);
}
double walkSpeedUp(double stat12) {
  return std::ceil(6 * stat12 / 100);
}

double hpPixel(double monsterhp, double tmonsterhp) {
  return std::ceil(monsterhp / tmonsterhp * kHpBarWidth);
}

// Floor 300 gives k = ceil(0.01) = 1 and adds 2; floor 400 gives k = ceil(1.01) = 2 and adds 4.
double rebirthGain(double stage) {
  if (stage < 300) return 0;
  const double k = std::ceil((stage - 299) / 100);
  return k * (k + 1) / 2 + 1;
}

}  // namespace delve
