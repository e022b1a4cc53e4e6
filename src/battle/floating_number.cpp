#include "battle/floating_number.h"

#include <cmath>

#include "battle/battle_area.h"
#include "core/depths.h"
#include "core/number_text.h"

namespace delve {

void FloatingNumber::onCreate() { depth = depths::kFloatingNumbers; }

void FloatingNumber::onStep() {
  const FloatingRow& row = kFloatingRows[int(type)];
  bright1 -= row.fade;
  y -= row.rise;
  if (bright1 < 0) destroy();
}

void FloatingNumber::onDraw(Canvas& canvas) {
  const Wp1& s = wp1();
  if (type == FloatingKind::Swing) {
    const bool critical = s.criticalfont == 3;
    canvas.text("font" + num(s.criticalfont), num(std::floor(s.realdamage)), x, y, Align::Center,
                critical ? colors::kRed : colors::kBlack, bright1);
  } else {
    canvas.text("font4", num(tapDamage(s)), x, y, Align::Center, colors::kBlue, bright1);
  }
}

void createFloatingNumber(GameContext& context, FloatingKind kind) {
  FloatingNumber& n = context.world.create<FloatingNumber>(context, kind);
  n.x = context.wp1.damagex;
  n.y = context.wp1.damagey;
}

}  // namespace delve
