// The autoplayer's errands in the shop on panel 5: it takes the social rewards, buys and evolves the
// cheapest pet that its floor allows, buys potion 1 when the crystals to spare allow, and closes the
// notices that the evolutions show.
#pragma once

namespace delve {

class Autoplayer;
class Game;

// The row of panel 5 the player wants to tap now (1..13), or 0 for none.
int wantedShopRow(Game& game);
// Closes the notice of an evolution with its OK button.
bool closeEvolutionNotice(Autoplayer& player, Game& game);
// Goes to the shop, brings the wanted row into view and taps its button; back to the tab it came
// from when nothing more is wanted.
bool shopForWhatIsWanted(Autoplayer& player, Game& game);

}  // namespace delve
