/*
 * Prices, sells and draws the hero's gear, and steps the look that is worn. Each purchase asks its
 * state function first, takes a cost worked out from the present level or grade, and then raises
 * that level or grade. The worn look is a field of its own: the arrows move it within the range
 * reached, and purchases can set it back to the newest. Tables of pointers to wp1 fields tie
 * buttons, armour pieces and arrows to their data, so one function serves all three armour pieces.
 */
#include "economy/gear.h"

#include <algorithm>
#include <cmath>

#include "core/formulas.h"
#include "core/looks.h"
#include "core/number_text.h"
#include "core/popups.h"
#include "core/sounds.h"
#include "ui/answer_looks.h"
#include "ui/input_rules.h"
#include "ui/popup.h"

namespace delve {
namespace {

// The line offsets here and in kArmourRows count from the panel's top, so they already contain
// this height: the helmet's nameLine of 321 is 2 * 150 + 21. A new height needs new offsets too.
constexpr double kRowHeight = 150;
constexpr int kGearRowCount = 5;
constexpr double kNameX = 145, kDetailX = 155;
// Texts stop short of the buy button; a longer one is drawn narrower.
constexpr double kNameWidth = kGearButtonX - kNameX - 10, kDetailWidth = kGearButtonX - kDetailX - 10;

constexpr double kWeaponNameLine = 21, kWeaponCostLine = 54, kWeaponImage = 80;
constexpr double kImitationNameLine = 171, kImitationCostLine = 205, kImitationEffectLine = 235;
constexpr double kImitationImage = 230;
constexpr double kWeaponImageX = 86;
constexpr double kTopImitationGrade = 5;
// The last name begins at this level; from ten levels on, where a new name would come, its stage
// number counts on instead.
constexpr double kLastNameLevel = kTopWeaponLook * 10;

const char* const kTopGradeLine = "강화 완료!";
const char* const kAttemptHint = "강화시 50% 확률로 업그레이드";

void play(GameContext& context, int sound) {
  context.platform.audio.play(sound);
}

std::string weaponName(const GameContext& context) {
  // The name follows the level reached, not the look worn.
  return context.func.w[weaponNameIndex(context.wp1.weaponlevel)];
}

// The stage within the current name: 1..10, and from the last name on it keeps counting.
double weaponStage(double L) {
  // Level 0 gives stage 1, level 9 gives 10 and level 10 starts again at 1. With the last name
  // starting at level K, K + 9 still gives 10 by the remainder, and K + 10 gives 11 by the
  // subtraction, so the count runs on without a jump.
  return L < kLastNameLevel + 10 ? std::fmod(L, 10) + 1 : L - kLastNameLevel + 1;
}

std::string costLine(double cost) {
  return "비용 : " + amountText(cost);
}

// A row's lines; `dx` shakes them with a failed attempt, `ink` reddens a refused price.
void name(Canvas& canvas, const std::string& line, double y, double dx = 0) {
  canvas.text("font1", line, kNameX + dx, y, Align::Left, colors::kWhite, 1, kNameWidth);
}
void detail(Canvas& canvas, const std::string& line, double y, double dx = 0, Color ink = colors::kWhite) {
  canvas.text("font0", line, kDetailX + dx, y, Align::Left, ink, 1, kDetailWidth);
}

void drawWeaponRows(const GameContext& context, Canvas& canvas, double y) {
  const Wp1& w = context.wp1;
  const double L = w.weaponlevel, I = w.imiweaponlevel;
  name(canvas, weaponName(context) + " " + num(weaponStage(L)) + "단계", y + kWeaponNameLine);
  // The text rounds the price up; the purchase compares and takes the unrounded weaponLevelCost.
  detail(canvas, costLine(std::ceil(weaponLevelCost(L))), y + kWeaponCostLine, 0,
         lineInkOf(context, kinds::weaponbuy));
  canvas.sprite("weapon_" + std::to_string(weaponLookIndex(w.weaponskin)), 0, kWeaponImageX,
                y + kWeaponImage);

  name(canvas, weaponName(context) + " 모조품 " + num(I) + "/5강화", y + kImitationNameLine);
  // At the top grade there is no next price, so the line says the upgrades are complete.
  detail(canvas, I < kTopImitationGrade ? costLine(std::ceil(imitationCost(I))) : kTopGradeLine,
         y + kImitationCostLine, 0, lineInkOf(context, kinds::imiweaponbuy));
  // The share grows by one point more with each grade: 10% at grade 0, 11% at 1, 13% at 2 and 25%
  // at 5.
  detail(canvas, "때린 데미지의 " + num(10 + I * (I + 1) / 2) + "%만큼 때린다!", y + kImitationEffectLine);
  // The imitation copies the newest look of the weapon, whichever look is worn.
  canvas.sprite("weapon_" + std::to_string(weaponNameIndex(L)), 0, kWeaponImageX, y + kImitationImage);
}

void drawArmourRow(const GameContext& context, Canvas& canvas, double y, const ArmourRow& row) {
  const Wp1& w = context.wp1;
  const double g = w.*row.grade;
  const bool top = g >= kTopArmourGrade;
  const double dx = rowShakeOf(context, row.button);
  name(canvas, (context.func.*row.names)[armourIndex(g)], y + row.nameLine, dx);
  detail(canvas, top ? kTopGradeLine : costLine(armourAttemptCost(g)), y + row.costLine, dx);
  // Grade 1 counts as no bonus: a helmet of grade 3 shows (3 - 1) * 4 = 8%.
  detail(canvas, context.func.option[row.stat] + " +" + num((g - 1) * row.perGrade) + "%", y + row.effectLine,
         dx);
  if (!top) detail(canvas, kAttemptHint, y + row.hintLine, dx);
  // The picture shows the look worn, while the name above it follows the grade.
  canvas.sprite(std::string(row.layer->walkPicture) + std::to_string(armourIndex(w.*row.layer->look)), 0,
                row.imageX + dx, y + row.image);
}

}  // namespace

double newestWeaponLook(double weaponlevel) {
  // Level 57 gives look 5, unless the last look is lower.
  return std::min(std::floor(weaponlevel / 10), double(kTopWeaponLook));
}

double newestArmourLook(double grade) {
  return std::min(grade, double(kTopArmourGrade));
}

double weaponLevelCost(double L) {
  // Starts at 100 miles for level 0 and grows a hundredfold every 51 levels, so level 51 costs
  // 10,000. L is a double, so the division keeps its fraction.
  return std::pow(100.0, 1 + L / 51);
}

double imitationCost(double I) {
  // The weapon's price curve at level 60 * (I + 1): the first grade costs as much as weapon level
  // 60, about 22,500 miles, and each further grade about 225 times the one before.
  return std::pow(100.0, 1 + (I + 1) * 60 / 51);
}

double armourAttemptCost(double g) {
  // Rounded here rather than in the text, so the price shown is the price taken. Grade 1 costs
  // about 6,970 miles.
  return std::ceil(std::pow(100.0, 1 + g * 47 / 51));
}

ButtonState weaponLevelState(const GameContext& context) {
  return context.wp1.money < weaponLevelCost(context.wp1.weaponlevel) ? unaffordable : kReady;
}

ButtonState imitationState(const GameContext& context) {
  const Wp1& w = context.wp1;
  // Tested before the money, so a finished weapon reports its cap however few miles are left.
  if (w.imiweaponlevel >= kTopImitationGrade) return {Readiness::AtCap};
  return w.money < imitationCost(w.imiweaponlevel) ? unaffordable : kReady;
}

ButtonState armourState(const GameContext& context, const ArmourRow& row) {
  const Wp1& w = context.wp1;
  const double grade = w.*row.grade;
  if (grade >= kTopArmourGrade) return {Readiness::AtCap};
  return w.money < armourAttemptCost(grade) ? unaffordable : kReady;
}

Answer buyWeaponLevel(GameContext& context) {
  Wp1& w = context.wp1;
  if (weaponLevelState(context).dimmed()) {
    play(context, sounds::kCancel);
    return {CueKind::Refused};
  }
  // Must come before the level rises, since the cost is worked out from the level; the other way
  // round would take the next level's price.
  w.money -= weaponLevelCost(w.weaponlevel);
  w.weaponlevel += 1;
  // Every tenth level puts on the newest look; there are no looks past the last.
  if (std::fmod(w.weaponlevel, 10) == 0) w.weaponskin = newestWeaponLook(w.weaponlevel);
  // Both values are worked out again after the level has changed, and attackValue runs last
  // because it is handed the updated wp1.
  w.weapondamage = weapondamageFor(w.weaponlevel);
  w.damage1 = attackValue(w);
  play(context, sounds::kCash1);
  return Answer::bought(texts::Say::Level);
}

Answer buyImitationGrade(GameContext& context) {
  Wp1& w = context.wp1;
  if (imitationState(context).dimmed()) {
    play(context, sounds::kCancel);
    return {CueKind::Refused};
  }
  // Paid at the old grade's price, before the grade goes up.
  w.money -= imitationCost(w.imiweaponlevel);
  w.imiweaponlevel += 1;
  play(context, sounds::kCash1);
  return Answer::bought(texts::Say::Imitation, w.imiweaponlevel);
}

Answer attemptArmourUpgrade(GameContext& context, const ArmourRow& row) {
  Wp1& w = context.wp1;
  // A reference into wp1, so raising it below changes the stored grade.
  double& grade = w.*row.grade;
  // Both refusals show their notice, which answers them.
  switch (armourState(context, row).readiness) {
    case Readiness::AtCap:
      refuse(context, Message::kAtMaximum);
      return {};
    case Readiness::Unaffordable:
      refuse(context, Message::kNotEnoughMiles);
      return {};
    default:
      break;
  }
  w.money -= armourAttemptCost(grade);
  // Above 49 of 0..99: half the attempts succeed; a failure keeps the miles spent.
  Answer answer{CueKind::Failed};
  if (context.platform.random.range(0, 99) > 49) {
    // Adds to a stored total, while the row's text works its bonus out from the grade. The two
    // agree only as long as both use perGrade for each step.
    w.option[row.stat] += row.perGrade;
    grade += 1;
    // A success puts on the new grade's look, whichever was chosen before. It is set before
    // dressHero so that the layers are dressed with it.
    w.*row.layer->look = grade;
    dressHero(context);
    openNotice(context, Message::kUpgradeSucceeded);
    answer = Answer::bought(texts::Say::ArmourGrade, grade);
  } else {
    openNotice(context, Message::kUpgradeFailed);
  }
  play(context, sounds::kCash1);
  // Runs after success and failure alike, so the miles spent on a failed attempt are part of the
  // save too.
  requestSave(context);
  return answer;
}

bool canStepLook(const Wp1& w, const LookRow& row, int step) {
  const double look = w.*row.look;
  // The upper bound is worked out from the level or grade at each call, so a purchase widens the
  // range at once. At weapon level 25 the looks run from 0 to 2, or to the last look if that is
  // lower.
  return step < 0 ? look > row.lowest : look < row.newest(w.*row.reached);
}

Answer stepLook(GameContext& context, const LookRow& row, int step) {
  if (!canStepLook(context.wp1, row, step)) {
    play(context, sounds::kCancel);
    return {CueKind::Refused};
  }
  context.wp1.*row.look += step;
  // The walking layers take the new picture; the weapon is drawn from its look every frame.
  dressHero(context);
  // A step that works gives an empty answer; only a refusal carries a cue.
  return {};
}

// Keeps a reference to its row, so the row must outlive the button, as the constant entries of
// kGearButtons do.
GearButton::GearButton(GameContext& c, const Panel& p, const GearButtonRow& r)
    : PanelControl(c, r.kind, p, kGearButtonX, r.offset), row(r) {
  sprite = "upgradebtn";
}

void GearButton::onRelease(const Touch& touch) {
  if (listButtonTap(context(), touch)) answer(row.buy(context()));
}

// The sign of the step picks the kind, the side and the picture, so one row of kLookRows serves
// both arrows.
LookArrow::LookArrow(GameContext& c, const Panel& p, const LookRow& r, int s)
    : PanelControl(c, s < 0 ? r.left : r.right, p, s < 0 ? kLeftArrowX : kRightArrowX, r.arrows),
      row(r),
      step(s) {
  sprite = step < 0 ? "left1" : "right1";
}

void LookArrow::onRelease(const Touch& touch) {
  if (listButtonTap(context(), touch)) answer(stepLook(context(), row, step));
}

void LookArrow::drawFace(Canvas& canvas, double left, double top) {
  // Asked again at each drawing, so an arrow changes picture as soon as a purchase or a step moves
  // the range or the look.
  const bool can = canStepLook(wp1(), row, step);
  const char* picture = step < 0 ? (can ? "left1" : "left2") : (can ? "right1" : "right2");
  canvas.sprite(picture, 0, left, top);
}

void createGearControls(GameContext& context, Panel& panel) {
  for (const GearButtonRow& row : kGearButtons) panel.createControl<GearButton>(context, panel, row);
  for (const LookRow& row : kLookRows) {
    panel.createControl<LookArrow>(context, panel, row, -1);
    panel.createControl<LookArrow>(context, panel, row, +1);
  }
}

void drawGear(GameContext& context, Canvas& canvas, const Panel& panel) {
  const Rect list = panel.listRegion();
  // Rows 0 and 1 are the weapon's, rows 2 to 4 the armour pieces'.
  auto shows = [&](int row) {
    const double top = panel.y + row * kRowHeight;
    return top + kRowHeight > list.y && top < list.y + list.h;
  };
  for (int row = 0; row < kGearRowCount; ++row)
    if (shows(row))
      canvas.sprite(row < 2 ? "row_back_weapon" : "row_back_armour", 0, 0, panel.y + row * kRowHeight);
  // Both weapon rows are drawn in one call, so either one in view brings the other with it.
  if (shows(0) || shows(1)) drawWeaponRows(context, canvas, panel.y);
  for (int piece = 0; piece < 3; ++piece)
    if (shows(piece + 2)) drawArmourRow(context, canvas, panel.y, kArmourRows[piece]);
}

}  // namespace delve
