// The gear rows of panel 2, played through their buttons and arrows at their places on the screen.
#include "economy/gear.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/kinds.h"
#include "core/save_file.h"
#include "core/sounds.h"
#include "ui/answer_looks.h"
#include "ui/popup.h"
#include "ui/ui_game.h"

namespace delve::testing {
namespace {

// Row offsets of the controls, as a player finds them on the panel.
constexpr double kWeaponBuy = 22, kImitationBuy = 172, kWeaponArrows = 79;
// Indexed by Piece::index, in the order helmet, body armour, trousers.
constexpr double kArmourBuy[] = {322, 472, 622};
// An arrow row lies 57 below its buy offset, for the armour (322 to 379) as for the weapon (22 to
// 79).
constexpr double kArmourArrows[] = {379, 529, 679};

// Panel 2 opened; taps at the middle of a buy button and of the visible tab of an arrow.
class GearGame : public UiGame {
 public:
  GearGame() { switchTab(2); }
  // Read anew on each call, so the helpers below take offsets within the panel and stay right
  // after scrolling.
  double top() { return panelY(2); }
  // Drags the list so that its top stands at y, and lets it rest there.
  void scrollTo(double y) { dragAndRest(360, 1100, 1100 + y - top()); }
  void buy(double offset) { tap(633, top() + offset + 50); }
  void left(double arrows) { tap(45, top() + arrows + 34); }
  void right(double arrows) { tap(147, top() + arrows + 34); }

  // The text drawn at (x, top + offset), or null.
  const DrawnText* textAt(double x, double offset) { return drawn().textAt(x, top() + offset); }
  std::string lineAt(double x, double offset) { return drawn().lineAt(x, top() + offset); }
  const DrawnSprite* spriteAt(double x, double offset) { return drawn().spriteAt(x, top() + offset); }
  // Returns a readable word for a missing sprite, so a failed comparison prints what was found
  // instead of following a null pointer.
  std::string pictureAt(double x, double offset) {
    const DrawnSprite* s = spriteAt(x, offset);
    return s ? s->name : "(nothing)";
  }
  int saves() { return storage().writes(SaveFile::kFileName); }
};

TEST(Gear, AWeaponLevelCostsItsPriceUnroundedAndIsRefusedACentShort) {
  struct Case {
    double level, money;
    bool buys;
    double left;  // miles after a purchase
    const char* costLine;
  } cases[] = {
      {0, 100, true, 0, "비용 : 100M"},
      {0, 99.99, false, 99.99, "비용 : 100M"},
      {1, 110, true, 0.55, "비용 : 110M"},
      {1, 109.5, true, 0.05, "비용 : 110M"},
      {1, 109.44, false, 109.44, "비용 : 110M"},
      {51, 10000, true, 0, "비용 : 1만M"},
      {51, 9999.99, false, 9999.99, "비용 : 1만M"},
      {102, 1000000, true, 0, "비용 : 100만M"},
      {102, 999999.99, false, 999999.99, "비용 : 100만M"},
      {310, 143503583138895, true, 0.7, "비용 : 143조5035억8313만8895M"},
      {310, 143503583138894, false, 143503583138894, "비용 : 143조5035억8313만8895M"},
      // Past 10^16 the amount goes on with the larger units, and nothing is narrowed.
      {500, 4.1e21, true, 4.6379036581881e19, "비용 : 40해5362경963조4181억1900만M"},
  };
  for (const Case& c : cases) {
    GearGame game;
    game.wp1().weaponlevel = c.level;
    game.wp1().money = c.money;
    // The fields were set behind the game's back; a frame must run before the cost line shows the
    // new level.
    game.frame();
    EXPECT_EQ(game.lineAt(155, 54), c.costLine) << "level " << c.level;
    game.audio().clear();
    game.buy(kWeaponBuy);
    EXPECT_EQ(game.wp1().weaponlevel, c.buys ? c.level + 1 : c.level) << "level " << c.level;
    // The fixed 0.005 covers the two decimals of the table, and the part relative to the money
    // covers the spacing of doubles, which is far wider than a mile near 4.1e21.
    EXPECT_NEAR(game.wp1().money, c.left, 0.005 + c.money * 1e-15)
        << "level " << c.level << ", " << c.money << " miles";
    EXPECT_EQ(game.audio().plays(c.buys ? sounds::kCash1 : sounds::kCancel), 1) << "level " << c.level;
    EXPECT_EQ(game.audio().calls().size(), 1u) << "level " << c.level;
    EXPECT_EQ(game.world().count(kinds::qpopup), 0) << "a weapon refusal shows no notice";
    EXPECT_EQ(game.saves(), 0) << "a weapon purchase waits for the autosave";
  }
}

// Pins the order of the bonuses: extra attack is added to the weapon damage first, and the
// percentage multiplies the sum. Here (19.54 + 5) * 200% gives about 49.08.
TEST(Gear, AWeaponLevelRaisesTheWeaponDamageAndTheAttackValue) {
  GearGame game;
  game.wp1().weaponlevel = 9;
  game.wp1().option[6] = 5;    // extra attack
  game.wp1().option[4] = 200;  // total damage %
  game.wp1().money = 1e6;
  game.buy(kWeaponBuy);
  EXPECT_NEAR(game.wp1().weapondamage, 19.54, 0.005);
  EXPECT_DOUBLE_EQ(game.wp1().damage1, (game.wp1().weapondamage + 5) * 2);
}

// The newest look is the level divided by ten, so levels 10 and 20 bring looks 1 and 2. Only the
// purchase that reaches such a level overwrites the player's choice.
TEST(Gear, EveryTenthLevelPutsOnTheNewestLookAndOthersKeepTheChosenOne) {
  GearGame game;
  game.wp1().money = 1e9;
  game.wp1().weaponlevel = 9;
  game.buy(kWeaponBuy);
  EXPECT_EQ(game.wp1().weaponskin, 1) << "level 10";
  game.wp1().weaponlevel = 19;
  game.wp1().weaponskin = 0;  // an older look chosen with the arrows
  game.buy(kWeaponBuy);
  EXPECT_EQ(game.wp1().weaponskin, 2) << "level 20 puts on look 2 over look 0";
  game.left(kWeaponArrows);
  // The purchase below proves something only if an older look is really worn, so a failed arrow
  // step ends the test here.
  ASSERT_EQ(game.wp1().weaponskin, 1);
  game.buy(kWeaponBuy);
  EXPECT_EQ(game.wp1().weaponlevel, 21);
  EXPECT_EQ(game.wp1().weaponskin, 1) << "level 21 keeps the chosen look";

  // The walking hero carries the look at once, and so does the fight pose.
  const Object* hero = game.world().find(kinds::character);
  const DrawnSprite* carried = game.drawn().findSprite("weapon_1");
  ASSERT_NE(carried, nullptr);
  // The weapon is a sprite of its own, drawn 35 to the right of the hero's position.
  EXPECT_EQ(carried->x, hero->x + 35);
  // movement drops to 0 when the hero stops to fight. The fight pose uses another set of pictures,
  // with two underscores in the name.
  game.runUntil([&] { return game.wp1().movement == 0; }, 200);
  game.frame();
  EXPECT_NE(game.drawn().findSprite("weapon__1"), nullptr);
  // No extra frame is run by hand: the frames of the tap are enough for the new look to show in
  // the fight.
  game.right(kWeaponArrows);
  EXPECT_NE(game.drawn().findSprite("weapon__2"), nullptr);
}

// A name covers ten levels and the stage counts within it from 1, so level 27 is stage 8. From
// level 300 on the last name stays and the stage is the level minus 299: 310 gives 11 and 4321
// gives 4022.
TEST(Gear, TheWeaponRowsShowNameStageCostAndPictures) {
  GearGame game;
  game.frame();
  EXPECT_EQ(game.lineAt(145, 21), "주워온 막대기 1단계");
  EXPECT_EQ(game.textAt(145, 21)->font, "font1");
  EXPECT_EQ(game.textAt(155, 54)->font, "font0");
  EXPECT_EQ(game.pictureAt(86, 80), "weapon_0");
  EXPECT_EQ(game.lineAt(145, 171), "주워온 막대기 모조품 0/5강화");
  EXPECT_EQ(game.lineAt(155, 205), "비용 : 2만2540M");
  EXPECT_EQ(game.lineAt(155, 235), "때린 데미지의 10%만큼 때린다!");
  // Limits the check to the 750 pixels of the five gear rows, so texts drawn above the panel top
  // do not count.
  for (const DrawnText& t : game.drawn().texts())
    if (t.y > game.top() && t.y < game.top() + 750) {
      EXPECT_EQ(t.align, Align::Left) << t.text;
      EXPECT_EQ(t.color, colors::kWhite) << t.text;
    }

  struct Case {
    double level, look;
    const char* name;
    const char* worn;
    const char* newest;
  } cases[] = {
      {27, 1, "효자손 8단계", "weapon_1", "weapon_2"},
      {309, 30, "제작자 여의봉 10단계", "weapon_30", "weapon_30"},
      // Past the last name the stage counts on and the looks stay at the last picture.
      {310, 30, "제작자 여의봉 11단계", "weapon_30", "weapon_30"},
      {4321, 30, "제작자 여의봉 4022단계", "weapon_30", "weapon_30"},
  };
  for (const Case& c : cases) {
    game.wp1().weaponlevel = c.level;
    game.wp1().weaponskin = c.look;
    game.frame();
    EXPECT_EQ(game.lineAt(145, 21), c.name);
    // The weapon row pictures the look that is worn, the imitation row the newest look reached. At
    // level 27 with look 1 they differ: weapon_1 above, weapon_2 below.
    EXPECT_EQ(game.pictureAt(86, 80), c.worn) << c.name;
    EXPECT_EQ(game.pictureAt(86, 230), c.newest) << c.name;
  }
}

// An arrow drawn with picture 1 can still step and one with picture 2 is greyed. The lowest weapon
// look is 0, the highest the level divided by ten, but not above 30.
TEST(Gear, WeaponArrowsStepThroughTheLooksReachedAndAreGreyedAtTheEnds) {
  GearGame game;
  auto arrows = [&] {
    // A shaking arrow is not at its usual place, where pictureAt looks for it, so the shake has to
    // end before the pictures are read.
    game.runFrames(looks::kShakeFrames);  // a refused arrow shakes first
    return game.pictureAt(34, kWeaponArrows) + " " + game.pictureAt(138, kWeaponArrows);
  };
  EXPECT_EQ(arrows(), "left2 right2") << "a new game has one look";
  // Level 25 has reached looks 0 to 2, and look 2 is worn, so only the left arrow is live.
  game.wp1().weaponlevel = 25;
  game.wp1().weaponskin = 2;
  EXPECT_EQ(arrows(), "left1 right2");
  // The sounds are counted from here to the end of the walk through the looks: the step right from
  // look 2 and the step left from look 0 are refused, and the two steps between are silent.
  game.audio().clear();
  game.right(kWeaponArrows);
  EXPECT_EQ(game.wp1().weaponskin, 2);
  EXPECT_EQ(game.audio().plays(sounds::kCancel), 1);
  game.left(kWeaponArrows);
  EXPECT_EQ(game.wp1().weaponskin, 1);
  EXPECT_EQ(arrows(), "left1 right1");
  game.left(kWeaponArrows);
  EXPECT_EQ(arrows(), "left2 right1");
  game.left(kWeaponArrows);
  EXPECT_EQ(game.wp1().weaponskin, 0);
  EXPECT_EQ(game.audio().plays(sounds::kCancel), 2);
  EXPECT_EQ(game.audio().calls().size(), 2u) << "a step plays nothing";

  // The looks stop at the last picture, and the arrows with them.
  game.wp1().weaponlevel = 400;
  // Level 400 would give look 40 by the division, but the pictures end at 30. One step below that
  // limit, the first tap moves and the second is refused.
  game.wp1().weaponskin = 29;
  game.right(kWeaponArrows);
  EXPECT_EQ(game.wp1().weaponskin, 30);
  EXPECT_EQ(arrows(), "left1 right2");
  game.right(kWeaponArrows);
  EXPECT_EQ(game.wp1().weaponskin, 30);
  EXPECT_EQ(game.saves(), 0);
}

// As with the weapon, the line rounds the price up (22539.34 reads 22540) while the exact amount
// is taken. Each grade is tried just above and just below its price.
TEST(Gear, ImitationGradesCostTheirPricesUpToTheFifth) {
  struct Case {
    double grade, cost;
    const char* costLine;
  } cases[] = {
      {0, 22539.34, "비용 : 2만2540M"},
      {1, 5080218.05, "비용 : 508만219M"},
      {2, 1145047569.94, "비용 : 11억4504만7570M"},
      {3, 258086154041.81, "비용 : 2580억8615만4042M"},
      {4, 58170913293743.7, "비용 : 58조1709억1329만3744M"},
  };
  for (const Case& c : cases) {
    // A cent, or the nearest amounts a double tells apart from the cost (1/128 apart at 10^13).
    const double cent = c.cost < 1e13 ? 0.01 : 0.05;
    for (double money : {c.cost + cent, c.cost - cent}) {
      GearGame game;
      game.wp1().imiweaponlevel = c.grade;
      game.wp1().money = money;
      game.frame();
      EXPECT_EQ(game.lineAt(155, 205), c.costLine);
      game.audio().clear();
      game.buy(kImitationBuy);
      const bool buys = money > c.cost;
      EXPECT_EQ(game.wp1().imiweaponlevel, buys ? c.grade + 1 : c.grade) << c.costLine << " with " << money;
      // What remains after buying is the margin itself, give or take the rounding of the table's
      // price; twice the margin covers both.
      EXPECT_NEAR(game.wp1().money, buys ? 0 : money, 2 * cent) << c.costLine;
      EXPECT_EQ(game.audio().plays(buys ? sounds::kCash1 : sounds::kCancel), 1) << c.costLine;
      EXPECT_EQ(game.world().count(kinds::qpopup), 0);
      EXPECT_EQ(game.saves(), 0);
    }
  }
}

TEST(Gear, TheFifthImitationGradeIsTheLast) {
  GearGame game;
  game.wp1().imiweaponlevel = 5;
  // Far more than the dearest grade costs, so the refusal can only come from the grade.
  game.wp1().money = 1e20;
  // The imitation takes its name from the weapon level. At 47 it carries the weapon's fifth name,
  // not the first one that a new game shows.
  game.wp1().weaponlevel = 47;
  game.buy(kImitationBuy);
  EXPECT_EQ(game.wp1().imiweaponlevel, 5);
  EXPECT_EQ(game.wp1().money, 1e20);
  EXPECT_EQ(game.audio().plays(sounds::kCancel), 1);
  EXPECT_EQ(game.lineAt(145, 171), "쓸만한 검 모조품 5/5강화");
  EXPECT_EQ(game.lineAt(155, 205), "강화 완료!");
  EXPECT_EQ(game.lineAt(155, 235), "때린 데미지의 25%만큼 때린다!");
  game.wp1().imiweaponlevel = 2;
  game.frame();
  EXPECT_EQ(game.lineAt(155, 235), "때린 데미지의 13%만큼 때린다!");
}

// The three armour pieces: grade and look fields, the stat raised, the hero layer that wears it.
struct Piece {
  // Used only in failure messages, to tell which piece a loop had reached.
  const char* name;
  // Position in kArmourBuy and kArmourArrows.
  int index;
  // A pointer to member, so one loop can read and set the same property of three pieces through
  // game.wp1().*p.grade. Grades start at 1, and 7 is the top.
  double Wp1::*grade;
  // The look worn, from 1 up to the grade reached. A successful attempt moves it along with the
  // grade.
  double Wp1::*look;
  // Index into Wp1::option of the stat that the piece raises.
  int stat;
  // Added to the stat for each grade gained. The panel shows the sum over the grades above the
  // first: a helmet of grade 5 reads (5 - 1) * 4 = 16%.
  double step;
  // Kind of the object whose sprite shows the piece on the walking hero.
  std::string_view layer;
  // Sprite name without its number; the look worn is appended, as in walk_h2.
  const char* walk;
  // The same for the fight pose.
  const char* fight;
};
// The order must match the offsets in kArmourBuy and kArmourArrows, which are looked up by the
// index given here.
const Piece kPieces[] = {
    {"helmet", 0, &Wp1::head, &Wp1::headskin, 7, 4, kinds::character, "walk_h", "hit_h"},
    {"body armour", 1, &Wp1::torso, &Wp1::torsoskin, 3, 4, kinds::cha_torso, "walk_t", "hit_t"},
    {"trousers", 2, &Wp1::pant, &Wp1::pantskin, 12, 5, kinds::cha_pant, "walk_p", "hit_p"},
};

// Opens the trousers' row into view as well; every piece is then on screen.
GearGame& withEveryPieceShown(GearGame& game) {
  // With the top at 540 the trousers' button would be tapped at 540 + 622 + 50 = 1212, close to
  // the tabs at 1230. At 240 it is tapped at 912, and the helmet's at 612.
  game.scrollTo(240);
  return game;
}

// A roll from 0 to 99 succeeds from 50 up, which is 50 of 100 values and agrees with the 50% in
// the hint. The four rolls are both sides of the limit and both ends of the range.
TEST(Gear, AnArmourAttemptAboveFortyNineSucceedsAndAtFortyNineFails) {
  for (const Piece& p : kPieces) {
    for (double roll : {49.0, 50.0, 0.0, 99.0}) {
      GearGame game;
      withEveryPieceShown(game);
      // Grade 1 costs 6969, so 31 miles remain whether or not the attempt succeeds.
      game.wp1().money = 7000;
      // Read first because a stat need not start at zero: the trousers' stat begins at 100.
      const double stat = game.wp1().option[p.stat];
      const int saves = game.saves();
      // Queues one answer: the expected range, 0 to 99, and the value to return for it.
      game.random().queue({0, 99, roll});
      game.audio().clear();
      game.buy(kArmourBuy[p.index]);
      // Proves that the attempt really drew the queued roll, so the outcome below is the one that
      // was set up.
      EXPECT_TRUE(game.random().empty());
      const bool success = roll > 49;
      EXPECT_EQ(game.wp1().money, 31) << p.name << " roll " << roll << ": the cost is taken either way";
      EXPECT_EQ(game.wp1().*p.grade, success ? 2 : 1) << p.name << " roll " << roll;
      EXPECT_EQ(game.wp1().*p.look, success ? 2 : 1) << p.name << " roll " << roll;
      EXPECT_EQ(game.wp1().option[p.stat], stat + (success ? p.step : 0)) << p.name << " roll " << roll;
      // Both outcomes open a notice, 10 for success and 9 for failure, and both play the sound of
      // a payment.
      EXPECT_EQ(game.wp1().popupm, success ? 10 : 9) << p.name << " roll " << roll;
      EXPECT_EQ(game.world().count(kinds::qpopup), 1);
      EXPECT_EQ(game.audio().plays(sounds::kCash1), 1) << p.name << " roll " << roll;
      EXPECT_EQ(game.audio().calls().size(), 1u);
      EXPECT_EQ(game.world().find(p.layer)->sprite, std::string(p.walk) + (success ? "2" : "1"));
      // The save asked for by the attempt is written in the frame that follows.
      game.frame();
      EXPECT_EQ(game.saves(), saves + 1) << p.name << " roll " << roll << ": the attempt is saved at once";
    }
  }
}

// Unlike weapon levels, armour is charged in whole miles, so the exact price leaves exactly 0 and
// one mile less is refused. costs[g - 1] is the price of going from grade g to g + 1.
TEST(Gear, ArmourAttemptsCostTheirRoundedPricesAndAreRefusedAMileShort) {
  const double costs[] = {6969, 485596, 33838552, 2358028336, 164318429151, 11450475699383};
  const char* lines[] = {
      "비용 : 6969M",           "비용 : 48만5596M",         "비용 : 3383만8552M",
      "비용 : 23억5802만8336M", "비용 : 1643억1842만9151M", "비용 : 11조4504억7569만9383M"};
  for (const Piece& p : kPieces) {
    for (int g = 1; g <= 6; ++g) {
      for (double money : {costs[g - 1], costs[g - 1] - 1}) {
        GearGame game;
        withEveryPieceShown(game);
        game.wp1().*p.grade = g;
        game.wp1().money = money;
        game.frame();
        // The helmet's cost line is at 354; subtracting the helmet's button offset moves it along
        // by whole rows, to 504 for the body armour and 654 for the trousers.
        const double costLine = kArmourBuy[p.index] - 322 + 354;
        EXPECT_EQ(game.lineAt(155, costLine), lines[g - 1]) << p.name << " grade " << g;
        game.random().queue({0, 99, 0});  // a failure
        game.audio().clear();
        // Starting the game may already have drawn numbers, so the test compares the growth and
        // not the total.
        const std::size_t draws = game.random().draws().size();
        game.buy(kArmourBuy[p.index]);
        const bool paid = money == costs[g - 1];
        EXPECT_EQ(game.wp1().money, paid ? 0 : money) << p.name << " grade " << g;
        // A paid attempt fails by the queued 0 and shows notice 9; a refusal for lack of miles
        // shows notice 1.
        EXPECT_EQ(game.wp1().popupm, paid ? 9 : 1) << p.name << " grade " << g;
        EXPECT_EQ(game.audio().plays(paid ? sounds::kCash1 : sounds::kCancel), 1);
        EXPECT_EQ(game.random().draws().size(), draws + (paid ? 1 : 0)) << "a refusal rolls nothing";
      }
    }
  }
}

TEST(Gear, TheTopArmourGradeRefusesWithoutTakingMiles) {
  for (const Piece& p : kPieces) {
    // 8 lies beyond the top grade, so the refusal must hold for any grade from 7 on and not for 7
    // alone.
    for (double grade : {7.0, 8.0}) {
      GearGame game;
      withEveryPieceShown(game);
      game.wp1().*p.grade = grade;
      // More than the highest armour price, about 1.1e13, so notice 4 cannot be mistaken for a
      // lack of miles.
      game.wp1().money = 1e15;
      const std::size_t draws = game.random().draws().size();
      game.buy(kArmourBuy[p.index]);
      EXPECT_EQ(game.wp1().money, 1e15) << p.name << " grade " << grade;
      EXPECT_EQ(game.wp1().*p.grade, grade);
      EXPECT_EQ(game.wp1().popupm, 4) << p.name << " grade " << grade;
      EXPECT_EQ(game.audio().plays(sounds::kCancel), 1);
      EXPECT_EQ(game.random().draws().size(), draws) << "nothing is rolled at the top";
      const double row = kArmourBuy[p.index] - 322;
      EXPECT_EQ(game.lineAt(155, row + 354), "강화 완료!") << p.name;
      EXPECT_EQ(game.textAt(155, row + 414), nullptr) << p.name << ": no hint at the top";
    }
  }
}

TEST(Gear, ArmourRowsShowNameCostEffectHintAndLook) {
  GearGame game;
  withEveryPieceShown(game);
  game.frame();
  EXPECT_EQ(game.lineAt(145, 321), "철통 투구");
  EXPECT_EQ(game.lineAt(155, 354), "비용 : 6969M");
  EXPECT_EQ(game.lineAt(155, 384), "크리티컬 확률  +0%");
  EXPECT_EQ(game.lineAt(155, 414), "강화시 50% 확률로 업그레이드");
  EXPECT_EQ(game.pictureAt(53, 349), "walk_h1");
  EXPECT_EQ(game.lineAt(145, 471), "철통 갑옷");
  EXPECT_EQ(game.lineAt(155, 534), "크리티컬 데미지  +0%");
  EXPECT_EQ(game.lineAt(155, 564), "강화시 50% 확률로 업그레이드");
  EXPECT_EQ(game.pictureAt(54, 467), "walk_t1");
  EXPECT_EQ(game.lineAt(145, 621), "철통 바지");
  EXPECT_EQ(game.lineAt(155, 654), "비용 : 6969M");
  EXPECT_EQ(game.pictureAt(53, 600), "walk_p1");

  game.wp1().head = 5;
  // A look below the grade tells the two apart: the name and the 16% come from grade 5, the
  // picture from look 3.
  game.wp1().headskin = 3;
  // Grade 7 is the top, so the cost line gives way to the finished text; the effect is (7 - 1) * 4
  // = 24%.
  game.wp1().torso = 7;
  game.frame();
  EXPECT_EQ(game.lineAt(145, 321), "알류미늄맨 슈트 헬멧");
  EXPECT_EQ(game.lineAt(155, 384), "크리티컬 확률  +16%");
  EXPECT_EQ(game.pictureAt(53, 349), "walk_h3");
  EXPECT_EQ(game.lineAt(145, 471), "슈크림 상의");
  EXPECT_EQ(game.lineAt(155, 504), "강화 완료!");
  EXPECT_EQ(game.lineAt(155, 534), "크리티컬 데미지  +24%");

  // Trousers of grade 2 read +5% at once, while the walk keeps its speed until a recompute.
  game.wp1().money = 6969;
  // 50 is the lowest roll that succeeds.
  game.random().queue({0, 99, 50});
  game.buy(kArmourBuy[2]);
  EXPECT_EQ(game.lineAt(155, 684), "이속  +5%");
  // The stat holds 100 plus the bonus, while the panel shows only the bonus.
  EXPECT_EQ(game.wp1().option[12], 105);
  EXPECT_EQ(game.wp1().speedvar, 6);
}

// Armour looks begin at 1, not 0 as the weapon's do, and end at the grade of the piece. A refused
// step changes nothing but plays the cancel sound and shakes the arrow.
TEST(Gear, ArmourArrowsDressTheHeroAndStopAtTheGradeReached) {
  for (const Piece& p : kPieces) {
    GearGame game;
    withEveryPieceShown(game);
    const double arrows = kArmourArrows[p.index];
    game.wp1().*p.grade = 3;
    game.wp1().*p.look = 3;
    game.audio().clear();
    game.right(arrows);
    EXPECT_EQ(game.wp1().*p.look, 3) << p.name;
    EXPECT_EQ(game.audio().plays(sounds::kCancel), 1) << p.name;
    game.runFrames(looks::kShakeFrames);  // the refused arrow shakes first
    EXPECT_EQ(game.pictureAt(34, arrows) + " " + game.pictureAt(138, arrows), "left1 right2") << p.name;
    game.left(arrows);
    // Two steps, from look 3 to look 1; a third, further down, is refused at the lower end.
    game.left(arrows);
    EXPECT_EQ(game.wp1().*p.look, 1) << p.name;
    // The hero's own layer changes with the arrow, not just the picture in the panel.
    EXPECT_EQ(game.world().find(p.layer)->sprite, std::string(p.walk) + "1") << p.name << " walks in look 1";
    EXPECT_EQ(game.pictureAt(34, arrows) + " " + game.pictureAt(138, arrows), "left2 right1") << p.name;
    game.left(arrows);
    EXPECT_EQ(game.wp1().*p.look, 1) << p.name;
    EXPECT_EQ(game.audio().plays(sounds::kCancel), 2) << p.name;
    EXPECT_EQ(game.audio().calls().size(), 2u) << p.name;
    // The fight pose wears the chosen look as well.
    game.right(arrows);
    // Look 2 was put on while walking; the fight pose must pick it up when the hero stops.
    game.runUntil([&] { return game.wp1().movement == 0; }, 200);
    game.frame();
    EXPECT_NE(game.drawn().findSprite(std::string(p.fight) + "2"), nullptr) << p.name;
    EXPECT_EQ(game.saves(), 0) << p.name;
  }
}

// A press that moves up to 4 pixels either way still counts as a tap, and 5 makes it a drag. The
// press must also begin on the control itself, with no notice open.
TEST(Gear, OnlyAStillTapWithNoPopupBuys) {
  struct Case {
    double dy;
    bool buys;
  };
  for (const Case c : {Case{4, true}, Case{-4, true}, Case{5, false}, Case{-5, false}}) {
    GearGame game;
    // Exactly the price of the first weapon level, so only the movement decides whether it is
    // bought.
    game.wp1().money = 100;
    const double y = game.top() + kWeaponBuy + 50;
    game.dragAndRest(633, y, y + c.dy);
    EXPECT_EQ(game.wp1().weaponlevel, c.buys ? 1 : 0) << "moved " << c.dy;
  }
  GearGame game;
  game.wp1().money = 1e6;
  game.wp1().weaponlevel = 15;
  // Pressed at 1230 on the tab bar and released over the buy button. The level check at the end of
  // the test covers this gesture too.
  game.dragAndRest(633, 1230, game.top() + kWeaponBuy + 50);  // begun on a tab
  game.left(kWeaponArrows);
  EXPECT_EQ(game.wp1().weaponskin, 0);
  game.right(kWeaponArrows);
  ASSERT_EQ(game.wp1().weaponskin, 1);
  game.dragAndRest(147, 300, game.top() + kWeaponArrows + 34);  // begun on the battle area
  EXPECT_EQ(game.wp1().weaponskin, 1);
  openNotice(game.game().context(), Message::kNotEnoughMiles);
  game.buy(kWeaponBuy);
  game.left(kWeaponArrows);
  // Still 15 after both the drag from the tab and the tap under the notice, though there were
  // miles enough for a level.
  EXPECT_EQ(game.wp1().weaponlevel, 15);
  EXPECT_EQ(game.wp1().weaponskin, 1);
}

}  // namespace
}  // namespace delve::testing

namespace delve::testing {
namespace {

// A damaged or edited save may hold any value: the game loads it as it is and every picture and name
// that it indexes stays inside its table.
TEST(Gear, ASaveWithValuesOutsideEveryTableStartsAndPlays) {
  Wp1 saved;
  saved.head = 99;
  saved.headskin = -5;
  saved.torso = -3;
  saved.torsoskin = 2.5;
  saved.pant = 7;
  saved.pantskin = 1e300;
  saved.weaponlevel = 1e300;
  saved.weaponskin = 1e9;
  saved.imiweaponlevel = 99;
  saved.money = 1e18;
  // The callback runs before the game starts, so the game finds this save as if an earlier session
  // had left it.
  TestGame game([&](TestGame& t) { SaveFile(t.storage()).write(saved); });
  game.runThrough(91);
  EXPECT_EQ(game.wp1().head, 99) << "loaded as it is";
  EXPECT_EQ(game.wp1().headskin, -5);
  EXPECT_EQ(game.wp1().weaponlevel, 1e300);
  // The stored looks stay as loaded and are only brought into 1 to 7 when a picture is chosen: -5
  // gives 1, 2.5 is cut to 2 and 1e300 gives 7.
  EXPECT_EQ(game.world().find(kinds::character)->sprite, "walk_h1");
  EXPECT_EQ(game.world().find(kinds::cha_torso)->sprite, "walk_t2");
  EXPECT_EQ(game.world().find(kinds::cha_pant)->sprite, "walk_p7");

  // Looks up each sprite drawn in the last frame in the catalogue, so a name built from an index
  // outside its table shows up with the step that produced it.
  auto everyPictureExists = [&](const char* when) {
    for (const DrawnSprite& s : game.drawn().sprites())
      EXPECT_NE(shippedCatalogue().sprite(s.name), nullptr) << s.name << " " << when;
  };
  // Wraps the game's tap so that each one is followed by the picture check. A notice left open
  // would swallow the next taps.
  auto tap = [&](double x, double y) {
    game.tap(x, y);
    game.tap(360, 771);  // closes a notice, if one came
    everyPictureExists("after a tap");
  };
  tap(216, 1230);
  game.frame();
  everyPictureExists("on panel 2");
  // Names are limited by the grade in the same way: head 99 shows the last helmet name, torso -3
  // the first body armour name, and weapon look 1e9 the last picture, 30.
  EXPECT_NE(game.drawn().findText("슈크림 가면"), nullptr);
  EXPECT_NE(game.drawn().findText("철통 갑옷"), nullptr);
  EXPECT_NE(game.drawn().findSprite("weapon_30"), nullptr);
  // TestGame has no panel helper here, so the offsets are added to 540, where the list top stands
  // before any scrolling.
  for (double offset : {22.0, 172.0, 322.0, 472.0}) tap(633, 540 + offset + 50);
  for (double offset : {79.0, 379.0, 529.0})
    for (double x : {45.0, 147.0}) tap(x, 540 + offset + 34);
  tap(504, 1230);
  game.frame();
  for (double offset : {22.0, 172.0, 322.0}) tap(633, 540 + offset + 50);
  ASSERT_TRUE(game.runUntil([&] { return game.wp1().movement == 0; }, 300));
  // The fight uses its own set of pictures, so it is watched frame by frame for a while instead of
  // being checked once.
  for (int i = 0; i < 60; ++i) {
    game.frame();
    everyPictureExists("in the fight");
  }
}

}  // namespace
}  // namespace delve::testing
