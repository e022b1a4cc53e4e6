// The hero's gear on the upper half of panel 2: weapon levels, the imitation weapon's five grades,
// the upgrade attempts of helmet, body armour and trousers, and the arrows that choose which of the
// looks reached the hero wears.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "battle/hero.h"
#include "core/func.h"
#include "core/kinds.h"
#include "core/stats.h"
#include "ui/panels.h"

namespace delve {

// One armour piece: what it raises, which hero layer wears it, and where its row draws (offsets from
// the panel's position).
struct ArmourRow {
  std::string_view button;  // the kind of its upgrade button
  double Wp1::*grade;
  const HeroLayerRow* layer;  // its look field and walking picture
  std::array<std::string, 8> Func::*names;
  int stat;         // raised on a success ...
  double perGrade;  // ... by this much
  double nameLine, costLine, effectLine, hintLine;
  double imageX, image;
};

// clang-format off
inline constexpr ArmourRow kArmourRows[] = {
    {.button = kinds::headbuy, .grade = &Wp1::head, .layer = &kHeroLayers[0], .names = &Func::h, .stat = stat::kCriticalChance, .perGrade = 4,
     .nameLine = 321, .costLine = 354, .effectLine = 384, .hintLine = 414, .imageX = 53, .image = 349},
    {.button = kinds::torsobuy, .grade = &Wp1::torso, .layer = &kHeroLayers[1], .names = &Func::t, .stat = stat::kCriticalDamage, .perGrade = 4,
     .nameLine = 471, .costLine = 504, .effectLine = 534, .hintLine = 564, .imageX = 54, .image = 467},
    {.button = kinds::pantbuy, .grade = &Wp1::pant, .layer = &kHeroLayers[2], .names = &Func::p, .stat = stat::kMoveSpeed, .perGrade = 5,
     .nameLine = 621, .costLine = 654, .effectLine = 684, .hintLine = 714, .imageX = 53, .image = 600},
};
// clang-format on

// One look that a pair of arrows steps through: from `lowest` up to the newest look reached.
struct LookRow {
  std::string_view left, right;  // the arrows' kinds
  double arrows;                 // their row offset
  double Wp1::*look;
  double lowest;
  double Wp1::*reached;              // the weapon level or the armour grade
  double (*newest)(double reached);  // the highest look that it allows
};

double newestWeaponLook(double weaponlevel);
double newestArmourLook(double grade);

// clang-format off
inline constexpr LookRow kLookRows[] = {
    {.left = kinds::weaponleft, .right = kinds::weaponright, .arrows = 79, .look = &Wp1::weaponskin, .lowest = 0, .reached = &Wp1::weaponlevel, .newest = newestWeaponLook},
    {.left = kinds::headleft, .right = kinds::headright, .arrows = 379, .look = &Wp1::headskin, .lowest = 1, .reached = &Wp1::head, .newest = newestArmourLook},
    {.left = kinds::torsoleft, .right = kinds::torsoright, .arrows = 529, .look = &Wp1::torsoskin, .lowest = 1, .reached = &Wp1::torso, .newest = newestArmourLook},
    {.left = kinds::pantleft, .right = kinds::pantright, .arrows = 679, .look = &Wp1::pantskin, .lowest = 1, .reached = &Wp1::pant, .newest = newestArmourLook},
};
// clang-format on

inline constexpr double kGearButtonX = 573;
inline constexpr double kLeftArrowX = 34, kRightArrowX = 138;

// What the next purchase costs: a weapon level from level L, an imitation grade from grade I, an
// armour attempt from grade g (rounded up to whole miles).
double weaponLevelCost(double weaponlevel);
double imitationCost(double imiweaponlevel);
double armourAttemptCost(double grade);

// Whether each purchase would go through now; the purchases refuse by the same tests.
ButtonState weaponLevelState(const GameContext& context);
ButtonState imitationState(const GameContext& context);
ButtonState armourState(const GameContext& context, const ArmourRow& row);

Answer buyWeaponLevel(GameContext& context);
Answer buyImitationGrade(GameContext& context);
Answer attemptArmourUpgrade(GameContext& context, const ArmourRow& row);
// Whether a step of a look by one (-1 or +1) stays in its range; refused with `cancel` when not.
bool canStepLook(const Wp1& wp1, const LookRow& row, int step);
Answer stepLook(GameContext& context, const LookRow& row, int step);

// The five buttons that spend miles on gear, what each does and whether it would.
struct GearButtonRow {
  std::string_view kind;
  double offset;
  Answer (*buy)(GameContext&);
  ButtonState (*state)(const GameContext&);
};

// clang-format off
inline constexpr GearButtonRow kGearButtons[] = {
    {.kind = kinds::weaponbuy, .offset = 22, .buy = buyWeaponLevel, .state = weaponLevelState},
    {.kind = kinds::imiweaponbuy, .offset = 172, .buy = buyImitationGrade, .state = imitationState},
    {.kind = kinds::headbuy, .offset = 322, .buy = [](GameContext& c) { return attemptArmourUpgrade(c, kArmourRows[0]); },
     .state = [](const GameContext& c) { return armourState(c, kArmourRows[0]); }},
    {.kind = kinds::torsobuy, .offset = 472, .buy = [](GameContext& c) { return attemptArmourUpgrade(c, kArmourRows[1]); },
     .state = [](const GameContext& c) { return armourState(c, kArmourRows[1]); }},
    {.kind = kinds::pantbuy, .offset = 622, .buy = [](GameContext& c) { return attemptArmourUpgrade(c, kArmourRows[2]); },
     .state = [](const GameContext& c) { return armourState(c, kArmourRows[2]); }},
};
// clang-format on

// `weaponbuy`, `imiweaponbuy`, `headbuy`, `torsobuy`, `pantbuy`: spend on a list-button tap.
class GearButton : public PanelControl {
 public:
  GearButton(GameContext& c, const Panel& panel, const GearButtonRow& row);
  void onRelease(const Touch& touch) override;
  ButtonState state() const override { return row.state(context()); }
  const GearButtonRow& row;
};

// `weaponleft` .. `pantright`: step a look on a list-button tap; greyed at the end of the range.
class LookArrow : public PanelControl {
 public:
  LookArrow(GameContext& c, const Panel& panel, const LookRow& row, int step);
  void onRelease(const Touch& touch) override;
  const LookRow& row;
  const int step;

 protected:
  void drawFace(Canvas& canvas, double left, double top) override;
};

// The gear's part of panel 2: its controls, and its five rows with their backgrounds.
void createGearControls(GameContext& context, Panel& panel);
void drawGear(GameContext& context, Canvas& canvas, const Panel& panel);

}  // namespace delve
