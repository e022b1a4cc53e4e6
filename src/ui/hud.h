// The head-up display: money, crystals, the floor label and the potion bars with their seconds,
// drawn by wp1 last. A pill glows for a moment when its amount arrives.
#pragma once

#include "core/game_context.h"
#include "platform/canvas.h"

namespace delve {

// The money amount's room: from its left edge to the end of its slot in the HUD strip. Longer
// amounts (the units past 10^16) are drawn shrunk to fit.
inline constexpr double kMoneyTextWidth = 420;
// The crystal count's room, to the end of its slot.
inline constexpr double kCrystalTextWidth = 148;

void drawHud(GameContext& context, Canvas& canvas);

}  // namespace delve
