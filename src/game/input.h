// One thing a finger or a key does to the game, as a script, the player robot or the soak's careless
// player feeds it in; Game::apply delivers it.
#pragma once

namespace delve {

struct Input {
  enum Type { Press, Move, Release, BackDown, BackUp, AUp } type;
  double x = 0, y = 0;  // for the touches
};

}  // namespace delve
