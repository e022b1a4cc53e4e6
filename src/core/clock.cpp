/*
 * Advances the timers in wp1 by one frame per call and pays building income when its counter runs
 * out.
 */
#include "core/clock.h"

#include <tuple>

#include "core/building_table.h"
#include "core/potions.h"

namespace delve {

// incomePerPayment indexes build by table row, so a longer table would read past its end.
static_assert(kBuildingCount <= int(std::tuple_size_v<decltype(Wp1::build)>),
              "wp1 counts every building row");

double incomePerPayment(const Wp1& wp1) {
  double income = 0;
  for (int n = 0; n < kBuildingCount; ++n) income += wp1.build[n] * kBuildings[n].income;
  return income;
}

void runFrameClock(Wp1& wp1) {
  for (double* cool : {&wp1.mine1cool, &wp1.mine2cool}) *cool = *cool > 0 ? *cool - 1 : 0;

  wp1.buildt -= 1;
  if (wp1.buildt < 0) {
    // A whole-number buildt is -1 here and becomes 149, which keeps payments 150 calls apart.
    wp1.buildt += kIncomePeriod;
    wp1.money += incomePerPayment(wp1);
  }

  if (wp1.mine1start == 1) {
    wp1.minefade = wp1.minefade > 0 ? wp1.minefade - 0.05 : 0;
  } else if (wp1.minefade < 1) {
    wp1.minefade += 0.07;  // no clamp: it settles at 1.05
  }

  for (int k = 1; k <= kPotionCount; ++k)
    if (wp1.potiontime[k] > 0) wp1.potiontime[k] -= 1;
}

}  // namespace delve
