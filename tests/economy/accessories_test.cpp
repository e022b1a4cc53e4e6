// The four accessories on panel 2, played through the reroll buttons, the confirmation and the wear
// toggles with a scripted random source.
#include "economy/accessories.h"

#include <gtest/gtest.h>

#include <string>

#include "core/formulas.h"
#include "core/save_file.h"
#include "core/sounds.h"
#include "ui/ui_game.h"

namespace delve::testing {
namespace {

using namespace screen;

// Plays accessory rerolls and wear toggles by touch and checks the saved state, the stat table,
// the drawn texts and the sounds. A reroll runs in two steps: the button opens a question, and its
// confirmation pays crystals and takes the queued draws. A toggle moves an accessory's amounts
// into or out of wp1().option, from which damage and walk speed are computed. Button positions
// hold only while the list rests at this offset, so AccessoryGame scrolls there first. Saves and
// the attack after a reroll follow one frame later, which is why many checks stand on both sides
// of a frame() call.
constexpr double kListEnd = -209;  // panel 2 scrolled to the end: all four accessory rows show
constexpr double kRerollX = 500, kToggleX = 633;

// A game past its start-up cover with panel 2 open and scrolled to the accessories.
class AccessoryGame : public UiGame {
 public:
  // The callback can fill the storage before the game loads its save, as writeDamagedSave does.
  // The drag of 800 pixels upwards brings the list to its end.
  explicit AccessoryGame(const std::function<void(TestGame&)>& prepare = {}) : UiGame(prepare) {
    switchTab(2);
    dragAndRest(300, 1100, 300);
  }
  // Accessories count from 1 and the table from 0. The extra 50 moves the touch from the button's
  // top edge into the button.
  static double buttonY(int k) { return kListEnd + kAccessories[k - 1].buttons + 50; }
  void tapReroll(int k) { tap(kRerollX, buttonY(k)); }
  void tapToggle(int k) { tap(kToggleX, buttonY(k)); }
  void confirm() { tap(kConfirmX, kPopupButtonY); }
  // The draws of a confirmed reroll of accessory k, as the game asks for them: the grade roll of 0
  // to 99, then (when it draws new potentials) each potential's stat of 1 to 12 and its amount
  // of -grade to 2 x grade.
  void queueReroll(int k, std::initializer_list<double> draws) {
    // The grade is read now, so this must run before the confirmation can raise it. At grade 1 the
    // draws {50, 5, 2, 7, -1} are queued as 50 from 0..99, 5 from 1..12, 2 from -1..2, 7 from
    // 1..12 and -1 from -1..2. A grade-up needs just the first.
    const double grade = accessory(k).lv;
    int i = 0;
    for (double value : draws) {
      if (i == 0)
        random().queue({0, 99, value});
      else if (i % 2 == 1)
        random().queue({1, 12, value});
      else
        random().queue({-grade, 2 * grade, value});
      ++i;
    }
  }
  // A confirmed reroll of accessory k with those draws.
  void reroll(int k, std::initializer_list<double> draws) {
    // The question has to be open before confirm() can hit its button; the draws are queued
    // directly before the tap that takes them.
    tapReroll(k);
    queueReroll(k, draws);
    confirm();
  }
  Accessory& accessory(int k) { return wp1().accessory(k); }
  const DrawnText* textAt(double x, double y) { return drawn().textAt(x, y); }
  std::string lineText(int k, int line) {
    // Draws the current state first. This also advances the game, so a save request or a recompute
    // that was pending is carried out here.
    frame();
    const AccessoryRow& row = kAccessories[k - 1];
    const DrawnText* t = textAt(155, kListEnd + (line == 1 ? row.line1 : row.line2));
    return t ? t->text : "(nothing drawn)";
  }
};

TEST(Accessories, RowsShowGradeWordLinesCostAndWornMark) {
  AccessoryGame game;
  ASSERT_EQ(game.panelY(2), kListEnd);
  game.accessory(3).lv = 4;
  game.accessory(2).worn = 1;
  game.frame();
  const char* titles[] = {"1급 반지 ", "1급 귀걸이 ", "4급 벨트 ", "1급 펜던트 "};
  const char* icons[] = {"ring_1", "earing_1", "belt_4", "pendant_1"};
  const char* costs[] = {"재설정비용 : 2크리스탈", "재설정비용 : 2크리스탈", "재설정비용 : 11크리스탈",
                         "재설정비용 : 2크리스탈"};
  for (const AccessoryRow& row : kAccessories) {
    const int k = row.number;
    const DrawnText* title = game.textAt(145, kListEnd + row.title);
    ASSERT_NE(title, nullptr) << k;
    EXPECT_EQ(title->text, titles[k - 1]);
    EXPECT_EQ(title->font, "font1");
    EXPECT_EQ(title->color, colors::kWhite);
    EXPECT_EQ(title->align, Align::Left);
    for (double offset : {row.line1, row.line2}) {
      const DrawnText* line = game.textAt(155, kListEnd + offset);
      ASSERT_NE(line, nullptr) << k;
      EXPECT_EQ(line->text, "잠재능력 미설정");
      EXPECT_EQ(line->font, "font0");
    }
    const DrawnText* cost = game.textAt(155, kListEnd + row.costLine);
    ASSERT_NE(cost, nullptr) << k;
    EXPECT_EQ(cost->text, costs[k - 1]);
    const DrawnSprite* icon = game.drawn().findSprite(icons[k - 1]);
    ASSERT_NE(icon, nullptr) << icons[k - 1];
    EXPECT_EQ(icon->x, row.iconX);
    EXPECT_EQ(icon->y, kListEnd + row.iconOffset);
    bool mark = false;
    // Several rows draw a sprite of the same name, so the position has to match as well to tie the
    // mark to this row.
    for (const DrawnSprite& s : game.drawn().sprites())
      mark |= s.name == (k == 2 ? "acc1" : "acc0") && s.x == 573 && s.y == kListEnd + row.buttons;
    EXPECT_TRUE(mark) << k;
  }
  EXPECT_EQ(game.world().find("ringopt")->x, 445);
  EXPECT_EQ(game.world().find("pendantopt")->y, kListEnd + 1222);
  EXPECT_EQ(game.world().find("getshoulder")->x, 573);
}

TEST(Accessories, TheRerollCostsOnePlusTheTriangleOfTheGrade) {
  // The cost is 1 + g(g + 1) / 2: grade 4 gives 1 + 10 = 11, grade 10 gives 1 + 55 = 56.
  const double costs[] = {2, 4, 7, 11, 16, 22, 29, 37, 46, 56};
  for (int g = 1; g <= 10; ++g) EXPECT_EQ(rerollCost(g), costs[g - 1]) << g;
}

TEST(Accessories, ARerollRequestAsksOrSaysCrystalsAreShortSilently) {
  struct Case {
    double crystal;
    bool asks;
  };
  // At grade 1 the reroll costs 2, so 2 crystals are just enough and 1 is the nearest shortage.
  for (const Case c : {Case{2, true}, Case{1, false}, Case{0, false}}) {
    AccessoryGame game;
    game.wp1().crystal = c.crystal;
    // Forgets the sounds made while the panel was being opened.
    game.audio().clear();
    game.tapReroll(1);
    EXPECT_TRUE(game.audio().calls().empty()) << c.crystal;
    EXPECT_EQ(game.world().count("qpopup"), 1);
    EXPECT_EQ(game.wp1().crystal, c.crystal) << "nothing is spent yet";
    if (c.asks) {
      EXPECT_EQ(game.world().count("accept1"), 1);
      EXPECT_EQ(game.wp1().popup, 1);
      EXPECT_EQ(game.wp1().popupm, 2);
    } else {
      EXPECT_EQ(game.world().count("normalaccept"), 1);
      EXPECT_EQ(game.wp1().popupm, 0);
    }
  }
  // Each accessory opens its own confirmation.
  for (int k = 2; k <= 4; ++k) {
    AccessoryGame game;
    game.wp1().crystal = 2;
    game.tapReroll(k);
    EXPECT_EQ(game.world().count("accept" + std::to_string(k)), 1) << k;
    EXPECT_EQ(game.wp1().popup, k);
  }
}

TEST(Accessories, AConfirmedRerollPaysReseedsDrawsAndSaves) {
  AccessoryGame game;
  game.wp1().crystal = 2;
  const int reseeds = game.random().reseeds();
  game.tapReroll(1);
  // Leaves the confirmation's own draws to be counted below: one grade roll and two pairs of stat
  // and amount.
  game.random().clearDraws();
  game.queueReroll(1, {50, 5, 2, 7, -1});
  game.confirm();
  EXPECT_EQ(game.wp1().crystal, 0);
  EXPECT_EQ(game.random().reseeds(), reseeds + 1);
  EXPECT_EQ(game.random().draws().size(), 5u);
  EXPECT_EQ(game.accessory(1),
            (Accessory{.op1 = 5, .op2 = 7, .index1 = 2, .index2 = -1, .worn = 0, .lv = 1}));
  EXPECT_EQ(game.world().count("qpopup") + game.world().count("accept1") + game.world().count("cancelb"), 0);
  EXPECT_EQ(game.wp1().onpopup, 0);
  EXPECT_EQ(game.lineText(1, 1), "추가공격 확률+2%");
  EXPECT_EQ(game.lineText(1, 2), "크리티컬 확률 -1%");
  // The save was asked for in the confirm's frame and written on the next.
  Wp1 saved;
  // The frames that lineText ran above have already given the save its chance to be written.
  SaveFile(game.storage()).load(saved);
  EXPECT_EQ(saved.crystal, 0);
  EXPECT_EQ(saved.ring, game.accessory(1));
}

TEST(Accessories, TwoRollsInAHundredRaiseTheGradeBelowTen) {
  struct Case {
    double roll, grade;
    bool raises;
  };
  // Rolls 0 and 1 raise the grade and 2 is the first that does not. Grade 9 can still reach 10,
  // but at 10 even a roll of 0 draws new potentials instead.
  for (const Case c : {Case{0, 1, true}, Case{1, 1, true}, Case{2, 1, false}, Case{99, 1, false},
                       Case{0, 9, true}, Case{0, 10, false}, Case{1, 10, false}}) {
    AccessoryGame game;
    Accessory& ring = game.accessory(1);
    ring = {.op1 = 3, .op2 = 4, .index1 = 1, .index2 = 2, .worn = 0, .lv = c.grade};
    // Exactly the price, so the crystals must end at 0 whether or not the grade rises.
    game.wp1().crystal = rerollCost(c.grade);
    const std::string before = game.lineText(1, 1);
    game.random().clearDraws();
    if (c.raises)
      game.reroll(1, {c.roll});
    else
      game.reroll(1, {c.roll, 9, 1, 10, 1});
    EXPECT_EQ(game.wp1().crystal, 0);
    EXPECT_EQ(game.storage().writes(), 0) << "written on the next frame";
    game.frame();
    EXPECT_EQ(game.storage().writes(), 1) << "a grade-up asks for a save as well";
    if (c.raises) {
      EXPECT_EQ(ring.lv, c.grade + 1) << c.roll << " at " << c.grade;
      EXPECT_EQ(ring.op1, 3);
      EXPECT_EQ(ring.index2, 2);
      EXPECT_EQ(game.random().draws().size(), 1u) << "no potential is drawn";
      EXPECT_EQ(game.lineText(1, 1), before);
      // The new price follows the raised grade: from grade 1 to 2 the line goes from 2 to 4
      // crystals.
      EXPECT_EQ(game.textAt(155, kListEnd + 864)->text,
                "재설정비용 : " + std::to_string(int(rerollCost(c.grade + 1))) + "크리스탈");
      EXPECT_EQ(game.textAt(145, kListEnd + 771)->text, std::to_string(int(c.grade + 1)) + "급 반지 ");
      EXPECT_EQ(game.world().count("qpopup"), 0) << "no message";
    } else {
      EXPECT_EQ(ring.lv, c.grade) << c.roll << " at " << c.grade;
      EXPECT_EQ(ring.op1, 9);
      EXPECT_EQ(ring.op2, 10);
      EXPECT_EQ(game.lineText(1, 1), "일반전리품 드랍 +1%");
    }
  }
}

TEST(Accessories, DrawnPotentialsAreNormalisedAndWrittenByTheLineRule) {
  struct Case {
    double stat, amount;
    double keptStat, keptAmount;
    const char* line;
  };
  // Stats 1 and 2, and an amount of 0 on another stat, are kept as stat 1 with amount 0 and read
  // as a failed setting. Stat 6 is written without a percent sign. The amounts stay within -3..6,
  // the range of grade 3.
  const Case cases[] = {
      {3, 5, 3, 5, "크리티컬 데미지 +5%"}, {5, 3, 5, 3, "추가공격 확률+3%"},
      {6, 5, 6, 5, "추가 공격력 5"},       {6, -3, 6, -3, "추가 공격력 -3"},
      {12, -2, 12, -2, "이속 -2%"},        {10, 6, 10, 6, "레어전리품 드랍 확률+6%"},
      {11, -1, 11, -1, "몬스터 hp -1%"},   {4, 0, 1, 0, "잠재능력 설정실패"},
      {1, 2, 1, 0, "잠재능력 설정실패"},   {2, -1, 1, 0, "잠재능력 설정실패"},
      {8, 1, 8, 1, "마일 획득 +1%"},       {7, -3, 7, -3, "크리티컬 확률 -3%"},
  };
  // Two neighbouring cases share one reroll, the first as potential 1 and the second as potential
  // 2. The table therefore needs an even number of cases; an odd last one would not be played.
  for (std::size_t i = 0; i + 1 < std::size(cases); i += 2) {
    const Case& a = cases[i];
    const Case& b = cases[i + 1];
    AccessoryGame game;
    game.accessory(4).lv = 3;
    game.wp1().crystal = rerollCost(3);
    game.reroll(4, {50, a.stat, a.amount, b.stat, b.amount});
    const Accessory& p = game.accessory(4);
    EXPECT_EQ(p.op1, a.keptStat) << a.line;
    EXPECT_EQ(p.index1, a.keptAmount) << a.line;
    EXPECT_EQ(p.op2, b.keptStat) << b.line;
    EXPECT_EQ(p.index2, b.keptAmount) << b.line;
    EXPECT_EQ(game.lineText(4, 1), a.line);
    EXPECT_EQ(game.lineText(4, 2), b.line);
    EXPECT_EQ(game.wp1().option, Wp1{}.option) << "nothing is worn";
  }
}

TEST(Accessories, WearingAddsTheAmountsAndTakingOffRemovesThem) {
  AccessoryGame game;
  game.accessory(1) = {.op1 = 4, .op2 = 12, .index1 = 5, .index2 = 3, .worn = 0, .lv = 1};
  game.audio().clear();
  game.tapToggle(1);
  EXPECT_EQ(game.accessory(1).worn, 1);
  // These two stats start at 100, so an amount of 5 gives 105.
  EXPECT_EQ(game.wp1().option[4], 105);
  EXPECT_EQ(game.wp1().option[12], 103);
  // Stat 4 scales the base attack of 10 as a percentage: 10 x 105 / 100 = 10.5.
  EXPECT_DOUBLE_EQ(game.wp1().damage1, 10 * 1.05);
  EXPECT_TRUE(game.audio().calls().empty()) << "wearing is silent";
  game.frame();
  EXPECT_NE(game.drawn().findSprite("acc1"), nullptr);
  game.tapToggle(1);
  EXPECT_EQ(game.accessory(1).worn, 0);
  EXPECT_EQ(game.wp1().option, Wp1{}.option);
  EXPECT_DOUBLE_EQ(game.wp1().damage1, 10);
  EXPECT_EQ(game.audio().plays(sounds::kCancel), 1);
  EXPECT_EQ(game.storage().writes(), 0) << "no save request";
  game.frame();
  EXPECT_EQ(game.storage().writes(), 0);
}

TEST(Accessories, AnyAccessoryActionRoundsTheWalkSpeedUp) {
  AccessoryGame game;
  // Written straight into the table, so the speed stays at 6 until an accessory action recomputes
  // it: 6 x 1.05 = 6.3, rounded up to 7.
  game.wp1().option[12] = 105;
  ASSERT_EQ(game.wp1().speedvar, 6);
  ASSERT_NE(game.wp1().movement, 0);
  game.tapToggle(2);  // nothing to add, but the speed is recomputed
  EXPECT_EQ(game.wp1().speedvar, 7);
  EXPECT_EQ(game.world().find("character")->speed, 7) << "a walking hero takes it at once";
  EXPECT_EQ(game.world().find("cha_pant")->speed, 7);
  // A standing hero keeps its speed.
  ASSERT_TRUE(game.runUntil([&] { return game.wp1().movement == 0; }, 200));
  game.wp1().option[12] = 120;
  game.tapToggle(2);
  // Computed from the base of 6 again and not from the 7 reached before: 6 x 1.2 = 7.2, rounded up
  // to 8. From 7 it would have been 9.
  EXPECT_EQ(game.wp1().speedvar, 8);
  EXPECT_EQ(game.world().find("character")->speed, 0);
}

TEST(Accessories, RerollingAWornAccessoryMovesItsAmountsAndTheAttackFollowsAFrameLater) {
  AccessoryGame game;
  game.accessory(1) = {.op1 = 4, .op2 = 12, .index1 = 5, .index2 = 3, .worn = 0, .lv = 3};
  game.tapToggle(1);
  ASSERT_EQ(game.wp1().option[4], 105);
  // The price of a reroll at grade 3: 1 + 6.
  game.wp1().crystal = 7;
  // Potential 1 moves to stat 6; potential 2 draws stat 2, whose amount stays there unread.
  game.reroll(1, {50, 6, 4, 2, 2});
  // The old amounts 5 and 3 have left stats 4 and 12, which are back at 100.
  EXPECT_EQ(game.wp1().option[4], 100);
  EXPECT_EQ(game.wp1().option[12], 100);
  EXPECT_EQ(game.wp1().option[6], 4);
  EXPECT_EQ(game.wp1().option[2], 2);
  // Potential 2 is stored as stat 1 with amount 0, although its drawn amount was counted under
  // stat 2 above.
  EXPECT_EQ(game.accessory(1), (Accessory{.op1 = 6, .op2 = 1, .index1 = 4, .index2 = 0, .worn = 1, .lv = 3}));
  EXPECT_DOUBLE_EQ(game.wp1().damage1, 10.5) << "the old value until the next frame";
  game.frame();
  // Stat 6 adds a flat amount: 10 at 100 percent plus 4.
  EXPECT_DOUBLE_EQ(game.wp1().damage1, 14);
  EXPECT_EQ(game.wp1().speedvar, 6);
  // Taking it off removes exactly what is counted now.
  game.tapToggle(1);
  // Taking off goes by the stored stats, so stat 6 loses its 4 while the 2 under stat 2 stays.
  EXPECT_EQ(game.wp1().option[6], 0);
  EXPECT_EQ(game.wp1().option[2], 2);
}

TEST(Accessories, ATabSwitchInTheConfirmsFrameStillRecomputes) {
  AccessoryGame game;
  game.accessory(1) = {.op1 = 4, .op2 = 0, .index1 = 5, .index2 = 0, .worn = 0, .lv = 1};
  game.tapToggle(1);
  game.wp1().crystal = 2;
  game.tapReroll(1);
  game.queueReroll(1, {50, 4, 2, 3, 1});
  // Pressed and released by hand, because the confirmation's release and the whole tap on the tab
  // have to fall into the same frame.
  game.game().press(kConfirmX, kPopupButtonY);
  game.frame();
  game.game().release(kConfirmX, kPopupButtonY);
  game.game().press(tabX(1), kTabY);
  game.game().release(tabX(1), kTabY);
  game.frame();
  ASSERT_EQ(game.wp1().option[4], 102);
  ASSERT_EQ(game.func().roomnumber, 1);
  // The stat table already holds the new 102, but the attack still comes from 105. The next frame
  // has to catch up although panel 2 is gone.
  ASSERT_DOUBLE_EQ(game.wp1().damage1, 10.5);
  game.frame();
  EXPECT_EQ(game.world().count("ringopt"), 0) << "panel 2 closed";
  EXPECT_DOUBLE_EQ(game.wp1().damage1, 10 * 1.02);
}

TEST(Accessories, TogglesTakeADraggedReleaseButRerollButtonsDoNot) {
  AccessoryGame game;
  game.wp1().crystal = 100;
  // Upwards, so that the list stays at its end and the finger ends over the control.
  game.dragAndRest(kToggleX, AccessoryGame::buttonY(3) + 40, AccessoryGame::buttonY(3));
  ASSERT_EQ(game.panelY(2), kListEnd);
  EXPECT_EQ(game.accessory(3).worn, 1);
  game.dragAndRest(kRerollX, AccessoryGame::buttonY(3) + 40, AccessoryGame::buttonY(3));
  EXPECT_EQ(game.world().count("qpopup"), 0);
  // But a toggle checks the popup gate.
  game.wp1().crystal = 0;
  // Without crystals this opens the notice, which sets onpopup, and the toggle behind it must then
  // ignore the tap.
  game.tapReroll(1);
  ASSERT_EQ(game.wp1().onpopup, 1);
  game.tapToggle(1);
  EXPECT_EQ(game.accessory(1).worn, 0);
}

TEST(Accessories, CancelSpendsAndChangesNothing) {
  AccessoryGame game;
  game.wp1().crystal = 2;
  game.tapReroll(1);
  const int reseeds = game.random().reseeds();
  game.tap(kCancelX, kPopupButtonY);
  EXPECT_EQ(game.wp1().crystal, 2);
  EXPECT_EQ(game.accessory(1), Wp1{}.ring);
  EXPECT_EQ(game.wp1().onpopup, 0);
  EXPECT_EQ(game.random().reseeds(), reseeds);
  // A save request would be written on this frame, so the check for no writes has to come after
  // it.
  game.frame();
  EXPECT_EQ(game.storage().writes(), 0);
}

// A damaged save: stat indices outside the table or not whole, grades outside 1..10, a worn flag of 2.
void writeDamagedSave(TestGame& game) {
  // Covers the edges of the valid stats 1..12 (-1 and 13), a fraction, and values far too large
  // for an int. The pendant's stats are valid, so its second line must still be written normally
  // while its grade of 2.5 is not whole.
  Wp1 saved;
  saved.ring = {.op1 = 99, .op2 = -1, .index1 = 5, .index2 = 3, .worn = 1, .lv = 0};
  saved.earing = {.op1 = 3.5, .op2 = 13, .index1 = 2, .index2 = -4, .worn = 2, .lv = 11};
  saved.shoulder = {.op1 = 1e300, .op2 = -1e300, .index1 = 1, .index2 = 1, .worn = 0, .lv = -3};
  saved.pendant = {.op1 = 4, .op2 = 6, .index1 = 1e300, .index2 = -2, .worn = 0, .lv = 2.5};
  SaveFile(game.storage()).write(saved);
}

TEST(Accessories, ADamagedSaveNeverReachesOutsideTheStatTable) {
  AccessoryGame game(writeDamagedSave);
  // Taken after loading, so the comparison below shows what the toggles changed and not what the
  // load counted.
  const auto stats = game.wp1().option;
  game.frame();
  EXPECT_EQ(game.lineText(1, 1), "잠재능력 미설정");
  EXPECT_EQ(game.lineText(1, 2), "잠재능력 미설정");
  EXPECT_EQ(game.lineText(2, 1), "잠재능력 미설정");
  EXPECT_EQ(game.lineText(3, 1), "잠재능력 미설정");
  EXPECT_EQ(game.lineText(4, 2), "추가 공격력 -2");
  // Icons use a whole grade held within 1..10: 0 becomes 1, 11 becomes 10, -3 becomes 1 and 2.5
  // becomes 2. The title below still shows the stored 2.5.
  for (const char* icon : {"ring_1", "earing_10", "belt_1", "pendant_2"})
    EXPECT_NE(game.drawn().findSprite(icon), nullptr) << icon;
  EXPECT_EQ(game.textAt(145, kListEnd + 1221)->text, "2.5급 펜던트 ");
  // Off and on again: the bad indices count nothing either way.
  for (int k = 1; k <= 3; ++k) {
    // Two taps return each accessory to its state: ring and earring go off and on, the belt on and
    // off.
    game.tapToggle(k);
    game.tapToggle(k);
  }
  EXPECT_EQ(game.wp1().option, stats);
  EXPECT_EQ(game.accessory(2).worn, 1) << "2 counted as worn, so it came off and went on";
  // A worn reroll takes nothing from a bad index and adds the new amounts (of a grade that draws
  // some: grade 0 would draw only 0).
  game.accessory(1).lv = 1;
  game.wp1().crystal = rerollCost(1);
  // The ring is worn again after its two toggles, so the new amounts 2 and 1 count at once under
  // stats 9 and 3.
  game.reroll(1, {50, 9, 2, 3, 1});
  EXPECT_EQ(game.wp1().option[9], stats[9] + 2);
  EXPECT_EQ(game.wp1().option[3], stats[3] + 1);
  EXPECT_EQ(game.accessory(1).lv, 1);
}

}  // namespace
}  // namespace delve::testing
