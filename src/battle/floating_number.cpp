/*
 * Shows damage as numbers at the monster. createFloatingNumber places one at the hit point, onStep
 * moves and dims it by its row of kFloatingRows until it destroys itself, and onDraw turns the
 * damage into text.
 */
#include "battle/floating_number.h"

#include <cmath>

#include "battle/battle_area.h"
#include "core/depths.h"
#include "core/number_text.h"

namespace delve {

void FloatingNumber::onCreate() {
  depth = depths::kFloatingNumbers;
}

void FloatingNumber::onStep() {
  const FloatingRow& row = kFloatingRows[int(type)];
  bright1 -= row.fade;
  y -= row.rise;
  // A swing's number lasts about 20 frames and rises some 60 units; a tap's lasts about 5 and
  // rises 15.
  if (bright1 < 0) destroy();
}

void FloatingNumber::onDraw(Canvas& canvas) {
  const Wp1& s = wp1();
  const double shown = type == FloatingKind::Swing ? std::floor(s.realdamage) : tapDamage(s);
  // Many numbers stand on screen at once and the value changes once a swing: write it only then.
  if (shown != shownValue_ || text_.empty()) {
    shownValue_ = shown;
    text_ = num(shown);
  }
  if (type == FloatingKind::Swing) {
    constexpr const char* kFonts[] = {"font0", "font1", "font2", "font3", "font4"};
    // A style outside 0 to 4 becomes 2, which keeps the index inside kFonts.
    const int style = s.criticalfont >= 0 && s.criticalfont <= 4 ? int(s.criticalfont) : 2;
    canvas.text(kFonts[style], text_, x, y, Align::Center, style == 3 ? colors::kRed : colors::kBlack,
                bright1);
  } else {
    canvas.text("font4", text_, x, y, Align::Center, colors::kBlue, bright1);
  }
}

void createFloatingNumber(GameContext& context, FloatingKind kind) {
  FloatingNumber& n = context.world.create<FloatingNumber>(context, kind);
  n.x = context.wp1.damagex;
  n.y = context.wp1.damagey;
}

}  // namespace delve
