#include "robot/mines.h"

#include "core/kinds.h"
#include "economy/mines.h"
#include "game/game.h"
#include "robot/autoplayer.h"

namespace delve {
namespace {

// Miles kept after buying the second key.
constexpr double kSecondKeyReserve = 50000000;

// The first key that is ready, or 0.
int readyKey(const Wp1& w) {
  for (const MineKeyRow& row : kMineKeys)
    if (w.*row.cool == 0 && ownsKey(w, row)) return row.number;
  return 0;
}

bool wantsSecondKey(const Wp1& w) {
  return w.mine2open != 1 && w.money >= kSecondKeyPrice + kSecondKeyReserve;
}

// Taps a control of panel 3, opening the panel first. True while the errand holds the finger: a
// panel that opens shows its controls on the next frame.
bool tapOnMinePanel(Autoplayer& player, Game& game, std::string_view kind) {
  if (game.func().roomnumber != 3) return player.tapControl(game, kinds::tab[3]);
  player.tapControl(game, kind);
  return true;
}

}  // namespace

bool useTheMines(Autoplayer& player, Game& game) {
  const Wp1& w = game.wp1();
  const int period = player.strategy().mineTapPeriod;
  if (period == 0 || !screenOpen(game)) return false;
  if (w.mine1start == 1) {
    // Between taps the finger stays over the mine, so no other errand takes it away.
    if (game.func().roomnumber == 3 && player.frames() % period != 0) return true;
    return tapOnMinePanel(player, game, kinds::mineback);
  }
  if (const int key = readyKey(w)) return tapOnMinePanel(player, game, kinds::mineKey[key]);
  return false;
}

bool buyTheSecondKey(Autoplayer& player, Game& game) {
  if (player.strategy().mineTapPeriod == 0 || !wantsSecondKey(game.wp1()) || !screenOpen(game)) return false;
  return tapOnMinePanel(player, game, kinds::mineKey[2]);
}

bool leaveTheMines(Autoplayer& player, Game& game) {
  const Wp1& w = game.wp1();
  if (game.func().roomnumber != 3 || !screenOpen(game) || w.mine1start == 1 || readyKey(w) != 0 ||
      wantsSecondKey(w))
    return false;
  return player.tapControl(game, kinds::tab[1]);
}

}  // namespace delve
