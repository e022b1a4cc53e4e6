// The hero's automatic attack cycle, driven by frame timers 0 and 7 of wp1.
#pragma once

#include "core/game_context.h"

namespace delve {

// Timer 0 of wp1: the next step of the swing.
void runAttackStep(GameContext& context);
// Timer 7 of wp1: the bonus hit and the death check, 7 frames after each impact.
void runBonusHitAndDeathCheck(GameContext& context);

}  // namespace delve
