#include "economy/accessories.h"

#include <cmath>

#include "battle/party.h"
#include "core/formulas.h"
#include "core/number_text.h"
#include "core/sounds.h"
#include "core/stats.h"
#include "economy/equipment_panel.h"
#include "ui/answer_looks.h"
#include "ui/input_rules.h"
#include "ui/popup.h"

namespace delve {
namespace {

constexpr double kRowHeight = 150;
constexpr double kTitleX = 145;
constexpr double kLineX = 155;
// Two rolls out of a hundred raise the grade instead of drawing new potentials.
constexpr double kGradeUpRolls = 2;
constexpr double kFirstStat = 1, kLastStat = 12;
constexpr double kFailedStat = 1;
constexpr double kExtraAttackStat = 6;  // a flat amount, written without "+" and "%"

bool worn(const Accessory& a) {
  return a.worn != 0;
}

// Draws one potential again; a worn accessory moves its amount from the old stat to the new one.
void redraw(Wp1& wp1, Random& random, bool isWorn, double grade, double& stat, double& amount) {
  if (isWorn) addToStat(wp1, stat, -amount);
  stat = random.range(kFirstStat, kLastStat);
  amount = random.range(-grade, 2 * grade);
  if (isWorn) addToStat(wp1, stat, amount);
}

// An empty potential and one on a failed stat both read as failed and carry nothing.
void normalise(double& stat, double& amount) {
  if (amount == 0) {
    stat = kFailedStat;
  } else if (stat == 1 || stat == 2) {
    amount = 0;
    stat = kFailedStat;
  }
}

}  // namespace

double rerollCost(double g) {
  return 1 + g * (g + 1) / 2;
}

int gradePicture(double grade) {
  if (!(grade >= 1)) return 1;
  if (grade >= kTopGrade) return kTopGrade;
  return static_cast<int>(grade);
}

std::string potentialLine(const Func& func, double stat, double amount) {
  if (!namesStat(stat)) return func.option[stat::kUnset];
  const std::string& label = func.option[static_cast<std::size_t>(stat)];
  if (amount == 0) return label;
  if (stat == kExtraAttackStat) return label + num(amount);
  return label + (amount > 0 ? "+" : "") + num(amount) + "%";
}

void buildAccessoryLines(const GameContext& context, const AccessoryRow& row, AccessoryLines& lines) {
  const Accessory& a = context.wp1.accessory(row.number);
  lines[row.number - 1] = {potentialLine(context.func, a.op1, a.index1),
                           potentialLine(context.func, a.op2, a.index2)};
}

void addToStat(Wp1& wp1, double stat, double amount) {
  if (namesStat(stat)) wp1.option[static_cast<std::size_t>(stat)] += amount;
}

void requestReroll(Screen& screen, const AccessoryRow& row) {
  GameContext& context = screen.context;
  if (context.wp1.crystal >= rerollCost(context.wp1.accessory(row.number).lv))
    openConfirmation(screen, row.confirmation, Message::kRerollQuestion);
  else
    openNotice(context, Message::kNotEnoughCrystals);
}

void rerollAccessory(GameContext& context, const AccessoryRow& row) {
  Wp1& w = context.wp1;
  Random& random = context.platform.random;
  Accessory& a = w.accessory(row.number);
  const double grade = a.lv;
  // Nothing that spends crystals can act while the confirmation is open: no second check.
  w.crystal -= rerollCost(grade);
  random.reseed();
  double reached = 0;  // the grade a grade-up reached, for the screen
  if (random.range(0, 99) < kGradeUpRolls && grade < kTopGrade) {
    a.lv = grade + 1;  // the potentials stay as they were
    reached = a.lv;
  } else {
    redraw(w, random, worn(a), grade, a.op1, a.index1);
    redraw(w, random, worn(a), grade, a.op2, a.index2);
    normalise(a.op1, a.index1);
    normalise(a.op2, a.index2);
    if (auto* drawing = context.world.find<EquipmentDrawing>())
      buildAccessoryLines(context, row, drawing->accessoryLines);
  }
  requestSave(context);
  // On wp1, not on the reroll button: a tab switch in this frame removes the button before it fires.
  context.state->setTimer(wp1timers::kRerollRecompute, 1);
  // Its reroll button answers it: the confirmation came from it, and no tab switches while it is open.
  if (auto* button = dynamic_cast<PanelControl*>(context.world.find(row.rerollKind)))
    button->answer({CueKind::Rerolled, reached});
}

void toggleWorn(GameContext& context, const AccessoryRow& row) {
  Wp1& w = context.wp1;
  Accessory& a = w.accessory(row.number);
  if (!worn(a)) {
    a.worn = 1;
    addToStat(w, a.op1, a.index1);
    addToStat(w, a.op2, a.index2);
  } else {
    a.worn = 0;
    addToStat(w, a.op1, -a.index1);
    addToStat(w, a.op2, -a.index2);
    context.platform.audio.play(sounds::kCancel);
  }
  recomputeForAccessories(context);
}

void recomputeForAccessories(GameContext& context) {
  Wp1& w = context.wp1;
  w.damage1 = attackValue(w);
  w.speedvar = walkSpeedUp(w.option[stat::kMoveSpeed]);
  // A standing hero takes the new speed when it next starts walking.
  if (w.movement != 0) party::setHeroSpeed(context.world, w.speedvar);
}

RerollButton::RerollButton(GameContext& c, const Panel& p, const AccessoryRow& r)
    : PanelControl(c, r.rerollKind, p, kRerollButtonX, r.buttons), row(r) {
  sprite = "optbtn";
}

void RerollButton::onRelease(const Touch& touch) {
  if (listButtonTap(context(), touch)) requestReroll(panel.screen, row);
}

ButtonState RerollButton::state() const {
  return wp1().crystal >= rerollCost(wp1().accessory(row.number).lv) ? kReady : unaffordable;
}

WearToggle::WearToggle(GameContext& c, const Panel& p, const AccessoryRow& r)
    : PanelControl(c, r.wearKind, p, kWearToggleX, r.buttons), row(r) {
  sprite = "acc0";  // its hit area; the drawing layer shows the worn mark
}

void WearToggle::onRelease(const Touch&) {
  if (wp1().onpopup == 0) toggleWorn(context(), row);
}

void createAccessoryControls(GameContext& context, Panel& panel) {
  for (const AccessoryRow& row : kAccessories) {
    panel.createControl<RerollButton>(context, panel, row);
    panel.createControl<WearToggle>(context, panel, row);
  }
}

void drawAccessories(GameContext& context, Canvas& canvas, const Panel& panel) {
  const auto* drawing = dynamic_cast<const EquipmentDrawing*>(&panel.drawing());
  const Rect list = panel.listRegion();
  for (const AccessoryRow& row : kAccessories) {
    const double top = panel.y + row.top;
    if (top + kRowHeight <= list.y || top >= list.y + list.h) continue;
    const Accessory& a = context.wp1.accessory(row.number);
    canvas.sprite("row_back", 0, 0, top);
    canvas.sprite(row.picture + std::to_string(gradePicture(a.lv)), 0, row.iconX, panel.y + row.iconOffset);
    canvas.text("font1", num(a.lv) + "급 " + row.word + " ", kTitleX, panel.y + row.title, Align::Left,
                colors::kWhite);
    if (drawing) {
      const auto& lines = drawing->accessoryLines[row.number - 1];
      const Color ink = rerolledInkOf(context, row.rerollKind);
      canvas.text("font0", lines[0], kLineX, panel.y + row.line1, Align::Left, ink);
      canvas.text("font0", lines[1], kLineX, panel.y + row.line2, Align::Left, ink);
    }
    canvas.text("font0", "재설정비용 : " + num(rerollCost(a.lv)) + "크리스탈", kLineX, panel.y + row.costLine,
                Align::Left, colors::kWhite);
    canvas.sprite(worn(a) ? "acc1" : "acc0", 0, kWearToggleX, panel.y + row.buttons);
  }
}

}  // namespace delve
