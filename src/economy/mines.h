// The mines of panel 3: timed visits that earn crystals.
#pragma once

#include "core/game_context.h"

namespace delve {

// wp1's timer at the end of a mine visit.
void endMineVisit(GameContext& context);

}  // namespace delve
