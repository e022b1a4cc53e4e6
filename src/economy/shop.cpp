/*
 * Hands out the shop's rewards, sells its timed potions, and draws their rows together with those
 * of the pets. A tap goes from a button's onRelease to takeReward or buyPotion, which check the
 * state, change wp1 and return an Answer for the button to show. Both raise entries of the stat
 * table wp1.option, and the attack value is computed again when the raised stat enters it. A
 * potion also runs a timer on the func object; it ends through endPotion, or through
 * endPotionsAtRebirth once the stat table has been rebuilt.
 */
#include "economy/shop.h"

#include <cmath>

#include "core/depths.h"
#include "core/formulas.h"
#include "core/potions.h"
#include "core/sounds.h"
#include "economy/pets.h"
#include "ui/answer_looks.h"
#include "ui/input_rules.h"

namespace delve {
namespace {

// The attack value is a snapshot of stats 4 and 6: a raise of either must recompute it to count.
bool entersAttackValue(int stat) {
  return stat == 4 || stat == 6;
}

// The result may be null, so callers test it before touching a timer.
Object* funcObject(GameContext& context) {
  return context.world.find(kinds::func);
}

// A taken reward's refusal reddens "구매 완료".
ShopRowText rewardText(const Wp1& w, const RewardRow& reward) {
  // The closing 2 is the index of the state line, the one drawShopRow colours through lineInkOf.
  return {std::string(reward.title),
          {std::string(reward.priceLine), std::string(reward.effectLine),
           w.*reward.flag == 0 ? "구매 가능" : "구매 완료"},
          2};
}

// A running potion's refusal reddens "적용중", one without the crystals its price.
ShopRowText potionText(const Wp1& w, int k) {
  return {std::string(kPotions[k].title),
          {std::string(kPotionPriceLine), std::string(kPotions[k].effectLine),
           w.potion[k] == 0 ? "구매시 바로 적용" : "적용중"},
          w.potion[k] == 0 ? 0 : 2};
}

}  // namespace

void drawShopRow(const GameContext& context, Canvas& canvas, const Panel& panel, int row,
                 const ShopRowText& text) {
  const Rect list = panel.listRegion();
  const double top = panel.y + shopRowTop(row);
  // A row that ends on the list's upper edge or begins on its lower one is left out too.
  if (top + kShopRowHeight <= list.y || top >= list.y + list.h) return;
  // One offset for the icon and all texts, so the row shakes as a whole.
  const double dx = rowShakeOf(context, kinds::shop[row]);
  canvas.sprite("shopicon_" + std::to_string(row), 0, kShopIconX + dx, top + kShopIconDown);
  canvas.text("font1", text.title, kShopTitleX + dx, top + kShopTitleDown, Align::Left, colors::kWhite);
  // An empty line draws nothing but keeps its place, since the index picks the height.
  for (std::size_t i = 0; i < text.lines.size(); ++i)
    if (!text.lines[i].empty())
      canvas.text("font0", text.lines[i], kShopLineX + dx, top + kShopLineDown[i], Align::Left,
                  int(i) == text.priceLine ? lineInkOf(context, kinds::shop[row]) : colors::kWhite);
}

// The row number sets both the height and the kind, and drawShopRow looks up shake and ink by that
// same kind, so a button and its drawn row must share the number.
ShopButton::ShopButton(GameContext& c, const Panel& p, int r, std::string_view picture)
    : PanelControl(c, kinds::shop[r], p, kShopButtonX, shopRowTop(r) + kShopButtonDown), row(r) {
  sprite = std::string(picture);
}

RewardButton::RewardButton(GameContext& c, const Panel& p, const RewardRow& r)
    : ShopButton(c, p, r.row, "rewardbtn"), reward(r) {}

void RewardButton::onRelease(const Touch& touch) {
  if (listButtonTap(context(), touch)) answer(takeReward(context(), reward));
}

ButtonState RewardButton::state() const {
  // The same test takeReward makes, so the button's look and the refusal agree.
  return wp1().*reward.flag != 0 ? ButtonState{Readiness::Taken} : kReady;
}

// Potions count from 1, so potion 1 sits on kFirstPotionRow itself.
PotionButton::PotionButton(GameContext& c, const Panel& p, int k)
    : ShopButton(c, p, kFirstPotionRow + k - 1, "buybtn"), potion(k) {}

void PotionButton::onRelease(const Touch& touch) {
  if (listButtonTap(context(), touch)) answer(buyPotion(context(), potion));
}

ButtonState PotionButton::state() const {
  return potionState(context(), potion);
}

// The object's kind is the potion's icon name, by which endPotion and endPotionsAtRebirth find it
// to destroy it.
PotionIcon::PotionIcon(GameContext& c, int k) : GameObject(c, kPotions[k].icon), potion(k) {}

void PotionIcon::onCreate() {
  x = kPotions[potion].barX;
  y = kPotionBarY;
  sprite = std::string(kPotions[potion].icon);
  depth = depths::kPotionIcons;
}

Answer takeReward(GameContext& context, const RewardRow& reward) {
  Wp1& w = context.wp1;
  Audio& audio = context.platform.audio;
  // A taken reward stops here, before the stat is raised, so a repeated tap adds no second bonus.
  if (w.*reward.flag != 0) {
    audio.play(sounds::kCancel);
    return {CueKind::Refused};
  }
  if (reward.sound == RewardRow::kCashFirst) audio.play(sounds::kCash1);
  w.*reward.flag = 1;
  w.option[reward.stat] += reward.bonus;
  // Must follow the raise, because attackValue works from the stats as they stand.
  if (entersAttackValue(reward.stat)) w.damage1 = attackValue(w);
  // Requested once the flag and the bonus are both in place, so a save holds the two together.
  requestSave(context);
  // Nothing can tell whether the player liked or rated: the tap itself earns the reward, and a
  // page that fails to load takes nothing back.
  if (reward.page) context.platform.browser.open(reward.page);
  if (reward.sound == RewardRow::kCashLast) audio.play(sounds::kCash1);
  return Answer::bought(texts::Say::Bonus, reward.bonus);
}

ButtonState potionState(const GameContext& context, int k) {
  const Wp1& w = context.wp1;
  // A running potion is reported first, whatever the crystals. The remaining count is divided by
  // 30 and rounded up: 31 gives 2, and the figure reaches 0 only when the time does.
  if (w.potion[k] != 0) return {Readiness::CoolingDown, std::ceil(w.potiontime[k] / 30)};
  return w.crystal < kPotionPrice ? unaffordable : kReady;
}

Answer buyPotion(GameContext& context, int k) {
  Wp1& w = context.wp1;
  const PotionRow& potion = kPotions[k];
  // Refuses a running potion as well as a missing price, so a bonus is not stacked and no second
  // icon appears.
  if (potionState(context, k).dimmed()) {
    context.platform.audio.play(sounds::kCancel);
    return {CueKind::Refused};
  }
  context.world.create<PotionIcon>(context, k);
  w.potiontime[k] = kPotionFrames;
  w.crystal -= kPotionPrice;
  w.potion[k] = 1;
  w.option[potion.stat] += potion.bonus;
  // The timer and potiontime start from the same count.
  if (Object* f = funcObject(context)) f->setTimer(potion.expiryTimer, kPotionFrames);
  if (entersAttackValue(potion.stat)) w.damage1 = attackValue(w);
  context.platform.audio.play(sounds::kCash1);
  return Answer::bought(texts::Say::Bonus, potion.bonus);
}

void endPotion(GameContext& context, int k) {
  Wp1& w = context.wp1;
  const PotionRow& potion = kPotions[k];
  w.potion[k] = 0;
  // Takes back exactly what buyPotion added, so this may run only while that bonus is in the
  // table; a second call would lower the stat again.
  w.option[potion.stat] -= potion.bonus;
  context.world.destroyAll(potion.icon);
  if (entersAttackValue(potion.stat)) w.damage1 = attackValue(w);
}

// Leaves the stat table and the attack value alone: rebirth has by then rebuilt both without
// potions, so calling endPotion here would subtract bonuses that are no longer there.
void endPotionsAtRebirth(GameContext& context) {
  Object* f = funcObject(context);
  for (int k = 1; k <= kPotionCount; ++k) {
    // Cleared for each potion, running or not, so that no expiry from the old run reaches the
    // rebuilt stats.
    if (f) f->clearTimer(kPotions[k].expiryTimer);
    context.wp1.potiontime[k] = 0;
    context.wp1.potion[k] = 0;
    context.world.destroyAll(kPotions[k].icon);
  }
}

void createShop(GameContext& context, Panel& panel) {
  for (const RewardRow& reward : kRewards) panel.createControl<RewardButton>(context, panel, reward);
  for (int k = 1; k <= kPotionCount; ++k) panel.createControl<PotionButton>(context, panel, k);
  createPetButtons(context, panel);
}

void drawShop(GameContext& context, Canvas& canvas, const Panel& panel) {
  // The background goes first, so that the rows are drawn over it.
  drawListBackground(context, canvas, panel, kShopRowCount);
  for (const RewardRow& reward : kRewards)
    drawShopRow(context, canvas, panel, reward.row, rewardText(context.wp1, reward));
  for (int k = 1; k <= kPotionCount; ++k)
    drawShopRow(context, canvas, panel, kFirstPotionRow + k - 1, potionText(context.wp1, k));
  drawPetRows(context, canvas, panel);
}

}  // namespace delve
