// The player robot's errands in the mines, where it earns crystals.
#pragma once

namespace delve {

class Autoplayer;
class Game;

// When a key is ready: to the mines, the key, and the mine picture a few times a second through the
// visit.
bool useTheMines(Autoplayer& player, Game& game);
// The second key, once the miles allow it with some left over.
bool buyTheSecondKey(Autoplayer& player, Game& game);
// Back to the market from panel 3 when nothing is left to do there.
bool leaveTheMines(Autoplayer& player, Game& game);

}  // namespace delve
