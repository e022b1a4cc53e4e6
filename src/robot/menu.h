// The autoplayer's errands of the popups and the menu: it reads a notice and dismisses it, now and
// then looks at the statistics, reads the tutorial once, rebirths when the run has stalled and the
// rebirth pays, and presses the save button.
#pragma once

#include "robot/autoplayer.h"

namespace delve {

bool dismissNotice(Autoplayer& player, Game& game);
bool useTheMenu(Autoplayer& player, Game& game);
bool pressSave(Autoplayer& player, Game& game);

}  // namespace delve
