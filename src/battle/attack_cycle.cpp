#include "battle/attack_cycle.h"

namespace delve {

void runAttackStep(GameContext&) {}

void runBonusHitAndDeathCheck(GameContext&) {}

}  // namespace delve
