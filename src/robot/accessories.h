// The player robot's errands on the accessories, where it spends crystals.
#pragma once

namespace delve {

class Autoplayer;
class Game;

// Rerolls the weakest accessory while crystals allow (now and then changing its mind at the
// question), and wears the accessories whose potentials help.
bool tendTheAccessories(Autoplayer& player, Game& game);
// Back to the market from panel 2 when the accessories want nothing.
bool leaveTheAccessories(Autoplayer& player, Game& game);

}  // namespace delve
