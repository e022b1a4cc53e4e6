// The floor's scene: its backdrop, the monster's hit point and the web that comes with kind 4.
#pragma once

#include <string>

#include "core/game_context.h"

namespace delve {

// "above_" + n for floor s: above_1 on multiples of 50, else (s mod 50) / 5 rounded up.
std::string backdropFor(double stage);
// Gives the battle area the backdrop of the current floor.
void setBackdrop(GameContext& context);
// damagex, damagey from the size of the current monster's picture.
void setHitPoint(GameContext& context);
// The monster's picture name for the current kind.
std::string monsterSprite(const Wp1& wp1);
// Creates the web decoration at (x, 100).
void createWeb(GameContext& context, double x);

}  // namespace delve
