#include "battle/battle_area.h"

#include <cmath>

#include "battle/floating_number.h"
#include "core/depths.h"
#include "core/formulas.h"

namespace delve {

void BattleArea::onCreate() {
  x = 0;
  y = 100;
  sprite = "above_1";
  depth = depths::kBattleArea;
}

void BattleArea::onPress(const Touch&) {
  press().overlap = 1;
}

void BattleArea::onRelease(const Touch&) {
  Wp1& s = wp1();
  // How far the finger moved does not matter: a long drag still counts.
  if (s.onpopup != 0 || s.menuup != 0 || s.movement != 0 || press().aboveoverlap != 0) return;
  // A tap never kills by itself; the attack cycle's next death check finds the monster dead.
  s.monsterhp -= tapDamage(s);
  s.hppixel = hpPixel(s.monsterhp, s.tmonsterhp);
  createFloatingNumber(context(), FloatingKind::Tap);
  context().feedback.tapHint = false;  // the first tap that lands has learnt it
}

void BattleArea::onKeyRelease(Key key) {
  if (key == Key::A) wp1().monsterhp = 1;
}

double tapShare(double L) {
  return 10 + L * (L + 1) / 2;
}

double tapDamage(const Wp1& wp1) {
  return std::ceil(wp1.realdamage * tapShare(wp1.imiweaponlevel) / 100);
}

}  // namespace delve
