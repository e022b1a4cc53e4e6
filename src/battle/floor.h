// The floor's scene: its backdrop, the monster's hit point, the web that comes with kind 4, the two
// markers beyond the right edge and the change to the next floor.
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
// Removes every web, rolls a new monster kind 1..41 and puts up a web at (465, 100) for kind 4.
void rollMonsterKind(GameContext& context);

// Start-up: a save made after a kill starts on the next floor with a new monster; the web stands for
// a loaded monster of kind 4 at (466, 100).
void setUpSavedFloor(GameContext& context);

// The markers that the hero walks into after a kill: `intouch` darkens the screen, `outtouch`
// changes the floor. Placed beyond the right edge, never seen.
void createMarkers(GameContext& context);
// The hero touched `intouch`: the screen starts to darken.
void startDarkening(GameContext& context);
// The hero touched `outtouch`: the next floor, a new monster, the hero back at the left.
void changeFloor(GameContext& context);

}  // namespace delve
