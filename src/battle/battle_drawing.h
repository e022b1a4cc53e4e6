// How wp1 draws the battle: the monster, the weapon, the fade overlay, and during a fight the HP bar
// and the hero's fight pose.
#pragma once

#include "core/game_context.h"
#include "platform/canvas.h"

namespace delve {

void drawBattle(GameContext& context, Canvas& canvas);
// The fade overlay while the hero walks; fadesprite draws the same on its own layer.
void drawFadeOverlay(GameContext& context, Canvas& canvas);

}  // namespace delve
