// The five panels of the tab bar.
#pragma once

#include "core/game_context.h"

namespace delve {

// Creates panel n (1..5) with its drawing layer and controls.
void openPanel(GameContext& context, int number);

}  // namespace delve
