// The rebirth: the run starts again from floor 1 with no miles, ore, weapon or buildings, in
// exchange for a permanent total-damage bonus that grows with the floor reached. Crystals, armour,
// pets, accessories and the records of floors reached survive it.
#pragma once

#include "core/game_context.h"

namespace delve {

// The stat table from scratch: the armour grades, the pets (6 per level), the rebirth bonus and the
// worn accessories' potentials. Social rewards and potions count nothing.
void rebuildStats(Wp1& wp1);
// The confirm button of the rebirth's question.
void rebirth(GameContext& context);

}  // namespace delve
