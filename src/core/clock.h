// The per-frame update of wp1: mine cooldowns, the income counter, the mine cover, potion bars.
#pragma once

#include "core/wp1.h"

namespace delve {

// Frames between two income payments.
inline constexpr double kIncomePeriod = 150;
// Frames a mine key cools down after a use (20 minutes).
inline constexpr double kMineCooldown = 36000;

// Miles that one income payment adds: every building owned of kinds 0 to 8 times its income.
double incomePerPayment(const Wp1& wp1);
void runFrameClock(Wp1& wp1);

}  // namespace delve
