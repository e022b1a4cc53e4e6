/*
 * Turns stocked ore into money on a scrolling list of eight tiers below a row of fixed buttons.
 * Taps that pass the input check reach sellLot, sellAll or chooseLot, or flip a lock, and the
 * Answer of a sale goes back to the button to be shown. The state lives in the context: stocks,
 * prices and locks in wp1, the chosen lot and its label texts in func. chooseLot keeps those last
 * two in step, since drawOreMarket prints the labels as they stand.
 */
#include "economy/ore_market.h"

#include <string>

#include "core/depths.h"
#include "core/number_text.h"
#include "core/sounds.h"
#include "core/text_tables.h"
#include "ui/answer_looks.h"
#include "ui/answers_drawing.h"
#include "ui/input_rules.h"

namespace delve {
namespace {

constexpr double kRowHeight = 150;
constexpr double kOreIconX = 80;
constexpr double kOreIconDown = 75;  // the icon's centre below the row's top
// From the text's left edge to 12 units short of the lock button: 446 - 155 - 12 = 279.
constexpr double kStockWidth = kLockButtonX - kRowTextX - 12;

}  // namespace

ButtonState sellState(const GameContext& context, int tier) {
  const Wp1& w = context.wp1;
  // The lock is tested before the stock, so a locked tier reads as locked even when it is also
  // short of a lot.
  if (w.ml[tier] != 0) return {Readiness::Locked};
  if (w.m[tier] < context.func.sell) return unaffordable;
  return kReady;
}

Answer sellLot(GameContext& context, int tier) {
  Wp1& w = context.wp1;
  const double lot = context.func.sell;
  if (sellState(context, tier).dimmed()) {
    context.platform.audio.play(sounds::kCancel);
    return {CueKind::Refused};
  }
  // The check above leaves at least one lot in stock, so the subtraction does not go below zero:
  // 250 held with a lot of 100 pays for 100 and leaves 150.
  const double paid = w.sellm[tier] * lot;
  w.money += paid;
  w.m[tier] -= lot;
  context.platform.audio.play(sounds::kCash1);
  return {CueKind::Sold, paid};
}

Answer sellAll(GameContext& context) {
  Wp1& w = context.wp1;
  double paid = 0;
  for (int tier = 1; tier <= 8; ++tier) {
    if (w.ml[tier] != 0) continue;
    // Both sums read the stock, so it is emptied only after them.
    w.money += w.sellm[tier] * w.m[tier];
    paid += w.sellm[tier] * w.m[tier];
    w.m[tier] = 0;
  }
  context.platform.audio.play(sounds::kCash1);
  // Locked or empty tiers add nothing, and nothing rises for nothing.
  if (!(paid > 0)) return {};
  return {CueKind::Sold, paid};
}

void chooseLot(GameContext& context, const FixedRowButton& row) {
  Func& f = context.func;
  f.sell = row.lot;
  for (int tier = 1; tier <= 8; ++tier)
    f.d[tier] = std::string(texts::kOrePriceLabels[row.labelLine][tier - 1]);
}

SellButton::SellButton(GameContext& c, const Panel& p, const OreRow& r)
    : PanelControl(c, kinds::sell[r.tier], p, kSellButtonX, r.buttons), row(r) {
  sprite = "sellbtn";
}

void SellButton::onRelease(const Touch& touch) {
  if (listButtonTap(context(), touch)) answer(sellLot(context(), row.tier));
}

ButtonState SellButton::state() const {
  return sellState(context(), row.tier);
}

LockButton::LockButton(GameContext& c, const Panel& p, const OreRow& r)
    : PanelControl(c, kinds::lock[r.tier], p, kLockButtonX, r.buttons), row(r) {
  sprite = "mlock0";
}

void LockButton::onRelease(const Touch& touch) {
  if (!listButtonTap(context(), touch)) return;
  double& lock = wp1().ml[row.tier];
  // Any value but 0 counts as locked, here as in the sale checks, so a tap on one opens the tier.
  lock = lock == 0 ? 1 : 0;
}

void LockButton::drawFace(Canvas& canvas, double left, double top) {
  // The face's top already includes row.buttons, which is swapped for the picture's own offset:
  // row 5 goes 622 - 621 = 1 lower, the others stay.
  canvas.sprite(wp1().ml[row.tier] == 0 ? "mlock0" : "mlock1", 0, left, top - row.buttons + row.lockImage);
}

void MarketFixedButton::onCreate() {
  x = row.x;
  y = kFixedRowY;
  sprite = row.picture;
  depth = depths::kPanelControls;
}

void MarketFixedButton::onRelease(const Touch& touch) {
  if (!fixedControlTap(context(), touch)) return;
  if (row.lot != 0) {
    chooseLot(context(), row);
    return;
  }
  const SpriteInfo* info = spriteInfo();
  // Without sprite information the answer rises from the button's left edge instead of its middle.
  answerAt(context(), sellAll(context()), {row.kind, 0, x + (info ? info->width / 2 : 0), y + kRiseFromTop});
}

void MarketFixedButton::onDraw(Canvas& canvas) {
  // A lot button shows its second frame while its size is chosen.
  const int shown = row.lot != 0 && func().sell == row.lot ? 1 : 0;
  canvas.sprite(sprite, shown, x, y);
  if (const SpriteInfo* info = spriteInfo()) {
    const int middle = info->width / 2;  // in whole pixels, as the button's face is drawn
    drawRisingFrom(context(), canvas, kind(), x + middle, y + kRiseFromTop);
  }
}

void createOreMarket(GameContext& context, Panel& panel) {
  for (const FixedRowButton& row : kFixedRow) panel.createControl<MarketFixedButton>(context, row);
  for (const OreRow& row : kOreRows) {
    panel.createControl<SellButton>(context, panel, row);
    panel.createControl<LockButton>(context, panel, row);
  }
}

void drawOreMarket(GameContext& context, Canvas& canvas, const Panel& panel) {
  const Wp1& w = context.wp1;
  const Func& f = context.func;
  const Rect list = panel.listRegion();
  for (const OreRow& row : kOreRows) {
    // Serves the backing, the icon and the test below; the text offsets in the table already count
    // from the panel's position, so they add panel.y instead.
    const double top = panel.y + (row.tier - 1) * kRowHeight;
    // Rows wholly outside the list are skipped, also one that only touches its edge. With the
    // panel at 0, tier 3 spans 300 to 450.
    if (top + kRowHeight <= list.y || top >= list.y + list.h) continue;
    canvas.sprite("row_back", 0, 0, top);
    canvas.sprite("ore_" + std::to_string(row.tier), 0, kOreIconX, top + kOreIconDown);
    // A stock of any size stays left of the lock button, drawn narrower when it must.
    canvas.text("font0", num(w.m[row.tier]) + "개", kRowTextX, panel.y + row.stockLine, Align::Left,
                lineInkOf(context, kinds::sell[row.tier]), 1, kStockWidth);
    canvas.text("font0", f.d[row.tier], kRowTextX, panel.y + row.priceLine, Align::Left, colors::kWhite);
    canvas.text("font0", row.grade, kRowTextX, panel.y + row.classLine, Align::Left, colors::kWhite);
  }
}

}  // namespace delve
