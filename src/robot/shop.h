// The autoplayer's errands in the shop on panel 5: it takes the social rewards, buys and evolves the
// cheapest pet that its floor allows, and buys potion 1 when the crystals to spare allow.
#pragma once

namespace delve {

class Autoplayer;
class Game;
struct Wp1;

// Crystals that the next pet purchase or evolution the floor allows will need: other spending leaves
// them, because a pet's stats last.
double crystalsKeptForPets(const Wp1& wp1);
// The row of panel 5 the player wants to tap now (1..13), or 0 for none.
int wantedShopRow(Game& game);
// Goes to the shop, brings the wanted row into view and taps its button; back to the tab it came
// from when nothing more is wanted.
bool shopForWhatIsWanted(Autoplayer& player, Game& game);

}  // namespace delve
