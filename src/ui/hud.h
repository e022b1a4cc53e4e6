// The head-up display: money, crystals, the floor label and the potion bars, drawn by wp1 last.
#pragma once

#include "core/game_context.h"
#include "platform/canvas.h"

namespace delve {

void drawHud(GameContext& context, Canvas& canvas);

}  // namespace delve
