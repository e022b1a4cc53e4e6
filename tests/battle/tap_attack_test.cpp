/*
 * Plays taps on the battle area against a monster with known hit points and checks how much they
 * take, when they are refused and what is drawn. The fixture runs the game to a quiet moment
 * between two swings, so the HP lost across a tap is the tap's alone. Input goes in as a whole
 * tap, or as separate press, drag and release calls with frames between them where a test looks at
 * the middle of a touch. The results are read from the shared Wp1 record and from the objects
 * named userdamage_ (taps) and damage_ (swings).
 */
#include <cmath>

#include "battle/battle_area.h"
#include "battle/floating_number.h"
#include "battle_fixture.h"
#include "core/formulas.h"

namespace delve::testing {
namespace {

// A spot of the battle area away from the save and menu buttons.
constexpr double kTapX = 300, kTapY = 260;

class TapAttackTest : public BattleTest {
 protected:
  // After the first impact (frame 178) and before the next swing draws (frame 200).
  void SetUp() override {
    game.runThrough(180);
    // With 1000 as both current and full hit points the expected bar is easy to work out, and a
    // tap of 6 cannot kill.
    game.wp1().monsterhp = game.wp1().tmonsterhp = 1000;
    game.wp1().realdamage = 57;
  }
  // Taps once and tells how much HP it took.
  double tapDamageDealt(double x = kTapX, double y = kTapY) {
    const double before = game.wp1().monsterhp;
    game.tap(x, y);
    return before - game.wp1().monsterhp;
  }
};

// The level picks a percentage of realdamage, and the result is rounded up: 57 at 10 percent is
// 5.7 and gives 6, at 25 percent it is 14.25 and gives 15. With 10 the share is exactly 1, which
// catches a formula that adds one instead of rounding up.
TEST(TapShareTest, GrowsWithTheImitationWeaponLevel) {
  const double shares[] = {10, 11, 13, 16, 20, 25};
  for (int level = 0; level <= 5; ++level) EXPECT_EQ(tapShare(level), shares[level]) << "level " << level;
  Wp1 s;
  s.realdamage = 57;
  s.imiweaponlevel = 0;
  EXPECT_EQ(tapDamage(s), 6) << "5.7 rounds up";
  s.imiweaponlevel = 5;
  EXPECT_EQ(tapDamage(s), 15) << "14.25 rounds up";
  s.realdamage = 10;
  s.imiweaponlevel = 0;
  EXPECT_EQ(tapDamage(s), 1) << "a whole share stays whole";
}

TEST_F(TapAttackTest, TapDealsItsShareAndShowsABlueNumberWithoutASound) {
  // Draws and sounds of the frames already run must not count, so the draws are cleared and the
  // sound calls counted before the tap.
  game.random().clearDraws();
  const int calls = int(game.audio().calls().size());
  EXPECT_EQ(tapDamageDealt(), 6);
  // 994 of 1000 is 124.25 of the bar's 125 pixels, which rounds up to 125.
  EXPECT_EQ(game.wp1().hppixel, hpPixel(994, 1000));
  EXPECT_EQ(count("userdamage_"), 1);
  const DrawnText* number = game.drawn().findText("6");
  ASSERT_NE(number, nullptr);
  EXPECT_EQ(number->font, "font4");
  EXPECT_EQ(number->color, colors::kBlue);
  EXPECT_EQ(number->align, Align::Center);
  EXPECT_EQ(number->x, game.wp1().damagex);
  EXPECT_TRUE(game.random().draws().empty()) << "a tap makes no draw";
  EXPECT_EQ(int(game.audio().calls().size()), calls);
}

TEST_F(TapAttackTest, TapsAreRefusedWhileWalkingOrWithAPopupOrTheMenuOpen) {
  struct Case {
    const char* name;
    double Wp1::*field;
    double value;
  };
  // Away from the stop zone, so that walking towards the monster does not stop the hero again.
  for (HeroLayer* l : game.world().all<HeroLayer>()) l->x = 0;
  for (Case c :
       {Case{"walking to the monster", &Wp1::movement, 1}, Case{"walking on", &Wp1::movement, 2},
        Case{"popup", &Wp1::onpopup, 1}, Case{"tutorial", &Wp1::onpopup, 2}, Case{"menu", &Wp1::menuup, 1}}) {
    // One field at a time is changed and then put back, so each refusal has a single cause.
    const double old = game.wp1().*c.field;
    game.wp1().*c.field = c.value;
    EXPECT_EQ(tapDamageDealt(), 0) << c.name;
    EXPECT_EQ(count("userdamage_"), 0) << c.name;
    game.wp1().*c.field = old;
  }
  // With the fields restored the same tap lands, which shows that the refusals came from them and
  // not from the spot or the moved hero.
  EXPECT_EQ(tapDamageDealt(), 6);
}

TEST_F(TapAttackTest, PressOnTheSaveButtonSpoilsOnlyThatTouch) {
  // The press lands on the save button and the release on a spot that would count, so the press
  // decides. aboveoverlap carries that from one to the other and is cleared once the touch ends.
  game.game().press(590, 115);
  game.frame();
  EXPECT_EQ(game.game().context().press.aboveoverlap, 1);
  game.game().release(kTapX, kTapY);
  game.frame();
  EXPECT_EQ(game.wp1().monsterhp, 1000);
  EXPECT_EQ(game.game().context().press.aboveoverlap, 0);
  EXPECT_EQ(tapDamageDealt(), 6) << "the next touch counts again";
}

TEST_F(TapAttackTest, LongDragStillCountsAndThePressSetsOverlap) {
  game.game().press(100, 150);
  game.frame();
  EXPECT_EQ(game.game().context().press.overlap, 1);
  // The distance between press and release does not matter: this touch still takes 6 from 1000.
  game.game().drag(600, 480);
  game.frame();
  game.game().release(600, 480);
  game.frame();
  EXPECT_EQ(game.wp1().monsterhp, 994);
  EXPECT_EQ(game.game().context().press.overlap, 0);
}

TEST_F(TapAttackTest, TapsAfterTheKillLowerHpFurtherAndChangeNothingElse) {
  // -3 less 6 is -9, and the bar follows below zero: -1.125 pixels round up to -1.
  game.wp1().monsterhp = -3;
  EXPECT_EQ(tapDamageDealt(), 6);
  EXPECT_EQ(game.wp1().hppixel, hpPixel(-9, 1000));
  EXPECT_EQ(game.wp1().movement, 0);
  EXPECT_EQ(count("intouch"), 0) << "only the attack cycle's check finds death";
}

TEST_F(TapAttackTest, AKeyLeavesOneHitPointEvenBehindAPopupAndKeepsTheBar) {
  game.wp1().onpopup = 1;
  game.wp1().menuup = 1;
  // The old bar is kept for comparison because the key changes monsterhp without bringing hppixel
  // up to date.
  const double bar = game.wp1().hppixel;
  game.game().releaseKey(Key::A);
  game.frame();
  EXPECT_EQ(game.wp1().monsterhp, 1);
  EXPECT_EQ(game.wp1().hppixel, bar);
}

TEST_F(TapAttackTest, NumbersRiseFadeAndGoOnTheirOwnSchedules) {
  game.game().press(kTapX, kTapY);
  game.frame();
  game.game().release(kTapX, kTapY);
  // Left in place, it would be a second damage_ object and spoil the lookup and the counts below.
  game.world().destroyAll("damage_");  // the first impact's number
  createFloatingNumber(game.game().context(), FloatingKind::Swing);
  game.frame();  // both numbers now have had one step
  auto* tap = static_cast<FloatingNumber*>(game.world().find("userdamage_"));
  auto* swing = static_cast<FloatingNumber*>(game.world().find("damage_"));
  ASSERT_TRUE(tap && swing);
  // Each step raises a number by 3; it dims a tap number by 0.2 and a swing number by 0.05.
  EXPECT_EQ(tap->y, game.wp1().damagey - 3);
  EXPECT_NEAR(tap->bright1, 0.8, 1e-12);
  EXPECT_NEAR(swing->bright1, 0.95, 1e-12);
  game.runFrames(4);
  EXPECT_EQ(count("userdamage_"), 1) << "five steps leave a tap number at about 0";
  game.frame();
  EXPECT_EQ(count("userdamage_"), 0) << "gone in its sixth frame";
  // 1 + 4 + 1 + 13 frames make 19 steps for the swing number: 19 * 3 = 57 up, with about 0.05 of
  // its brightness left.
  game.runFrames(13);
  EXPECT_EQ(count("damage_"), 1);
  EXPECT_EQ(swing->y, game.wp1().damagey - 57);
  game.frame();
  EXPECT_EQ(count("damage_"), 0) << "twenty steps of 0.05 take it below 0";
}

TEST_F(TapAttackTest, NumbersOnScreenShowTheCurrentDamage) {
  game.tap(kTapX, kTapY);
  createFloatingNumber(game.game().context(), FloatingKind::Swing);
  game.wp1().realdamage = 100;
  game.wp1().criticalfont = 3;
  game.frame();
  // Both numbers exist before realdamage changes, so the texts 100 and 10 (its 10 percent) show
  // that the amount is worked out when drawn, not when created.
  EXPECT_NE(game.drawn().findText("100"), nullptr);
  EXPECT_EQ(game.drawn().findText("100")->font, "font3");
  EXPECT_EQ(game.drawn().findText("100")->color, colors::kRed);
  EXPECT_NE(game.drawn().findText("10"), nullptr) << "the tap number follows realdamage too";
}

TEST_F(TapAttackTest, SeveralQuickTapsEachMakeTheirOwnNumber) {
  for (int i = 0; i < 3; ++i) {
    // No frame runs between the touches, so each release must be handled by itself rather than
    // merged into one: 3 * 6 = 18.
    game.game().press(kTapX, kTapY);
    game.game().release(kTapX, kTapY);
  }
  game.frame();
  EXPECT_EQ(count("userdamage_"), 3);
  EXPECT_EQ(game.wp1().monsterhp, 1000 - 18);
}

}  // namespace
}  // namespace delve::testing
