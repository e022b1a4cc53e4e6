#include "robot/menu.h"

#include "core/formulas.h"
#include "core/kinds.h"
#include "game/game.h"

namespace delve {
namespace {

// How long a player looks at a notice, a statistics screen or a tutorial page before going on.
constexpr double kReadNotice = 20, kReadStatistics = 90, kReadPage = 45;
// About every five minutes of play the player glances at the statistics; every two it saves.
constexpr std::int64_t kStatisticsPeriod = 9000, kSavePeriod = 3600;

// What the player opened the menu for.
constexpr double kNone = 0, kStatistics = 1, kTutorial = 2, kRebirth = 3;
// A rebirth is worth it once the hero has found no new floor for three minutes and it gives something.
constexpr double kStuckFor = 5400;

// True when the run has stalled and a rebirth would pay.
bool rebirthWorthIt(Autoplayer& player, const Wp1& w) {
  // The floor of this run, not the deepest ever: after a rebirth the deepest stands still while
  // the hero climbs back, and the run is not stuck then.
  double& floor = player.memory("floor");
  double& since = player.memory("floor since");
  if (w.stage != floor) {
    floor = w.stage;
    since = double(player.frames());
  }
  return player.strategy().rebirths && rebirthGain(w.stage) > 0 &&
         double(player.frames()) - since > kStuckFor;
}

// True once the player has looked at what `name` shows for `frames`; starts the count on first sight.
bool readFor(Autoplayer& player, const char* name, double frames) {
  double& since = player.memory(name);
  if (since == 0) since = double(player.frames());
  if (double(player.frames()) - since < frames) return false;
  since = 0;
  return true;
}

}  // namespace

bool dismissNotice(Autoplayer& player, Game& game) {
  if (game.world().count(kinds::normalaccept) == 0) return false;
  if (!readFor(player, "notice", kReadNotice)) return true;  // reading: nothing else meanwhile
  return player.tapControl(game, kinds::normalaccept);
}

bool useTheMenu(Autoplayer& player, Game& game) {
  const Wp1& w = game.wp1();
  double& plan = player.memory("menu plan");
  if (w.onpopup == 2) {  // the tutorial: read each page, then turn it
    if (!readFor(player, "tutorial page", kReadPage)) return true;
    return player.tapControl(game, kinds::accept8);
  }
  if (plan == kRebirth && game.world().count(kinds::accept[6]) > 0) {
    plan = kNone;
    player.memory("deepest floor since") = double(player.frames());
    return player.tapControl(game, kinds::accept[6]);
  }
  if (w.onpopup != 0) return false;
  if (w.menuup == 1) {
    if (game.world().count(kinds::statdraw) > 0) {
      if (!readFor(player, "statistics", kReadStatistics)) return true;
      plan = kNone;
      return player.tapControl(game, kinds::close);
    }
    if (plan == kStatistics) return player.tapControl(game, kinds::statb);
    if (plan == kRebirth) return player.tapControl(game, kinds::resetb);
    if (plan == kTutorial) {
      player.memory("tutorial read") = 1;
      plan = kNone;
      return player.tapControl(game, kinds::tutob);
    }
    return false;  // another errand opened the menu for its own button
  }
  // The tutorial once, a while into the game; a rebirth when it pays; the statistics now and then.
  if (player.memory("tutorial read") == 0 && player.frames() > 1800)
    plan = kTutorial;
  else if (rebirthWorthIt(player, w))
    plan = kRebirth;
  else if (player.frames() % kStatisticsPeriod == 0)
    plan = kStatistics;
  else
    return false;
  return player.tapControl(game, kinds::menu);
}

bool pressSave(Autoplayer& player, Game& game) {
  if (player.frames() % kSavePeriod != 0) return false;
  return player.tapControl(game, kinds::selfsave);
}

}  // namespace delve
