// The ore market on panel 1, played through its buttons.
#include "economy/ore_market.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/sounds.h"
#include "core/text_tables.h"
#include "ui/ui_game.h"

namespace delve::testing {
namespace {

using namespace screen;

// Each case starts from a fresh game, so money counts from 0, and row 3 pays 150 a piece. With lot
// 100, a stock of 99 is refused whole, 100 leaves 0 and 101 leaves 1, the last two paying 15000.
TEST(OreMarket, ASellButtonSellsOnlyWholeLots) {
  struct Case {
    int lotIndex;
    double lot;
  };
  for (const Case c : {Case{0, 1}, Case{1, 10}, Case{2, 100}, Case{3, 1000}}) {
    for (double stock : {c.lot - 1, c.lot, c.lot + 1}) {
      UiGame game;
      game.chooseLot(c.lotIndex);
      ASSERT_EQ(game.func().sell, c.lot);
      game.wp1().m[3] = stock;
      game.audio().clear();
      game.tap(kSellX, rowY(666, 3));
      const bool sold = stock >= c.lot;
      EXPECT_EQ(game.wp1().m[3], sold ? stock - c.lot : stock) << "lot " << c.lot << ", stock " << stock;
      EXPECT_EQ(game.wp1().money, sold ? 150 * c.lot : 0) << "lot " << c.lot << ", stock " << stock;
      EXPECT_EQ(game.audio().plays(sold ? sounds::kCash1 : sounds::kCancel), 1);
      EXPECT_EQ(game.audio().plays(sold ? sounds::kCancel : sounds::kCash1), 0);
    }
  }
}

// A refusal must not sell the 7 pieces as a smaller lot, and it must not block the row: after the
// change to lot 1, one tap takes one piece for 2.
TEST(OreMarket, TooFewForTheLotThenLotOneSellsOnePiece) {
  UiGame game;
  game.wp1().m[1] = 7;
  game.chooseLot(1);
  game.tap(kSellX, rowY(666, 1));
  EXPECT_EQ(game.wp1().m[1], 7);
  game.chooseLot(0);
  game.tap(kSellX, rowY(666, 1));
  EXPECT_EQ(game.wp1().m[1], 6);
  EXPECT_EQ(game.wp1().money, 2);
}

TEST(OreMarket, ALockedRowRefusesAndIsKeptOutOfTheSellAll) {
  UiGame game;
  for (int tier = 1; tier <= 4; ++tier) game.wp1().m[tier] = 10;
  game.tap(kLockX, rowY(666, 3));
  ASSERT_EQ(game.wp1().ml[3], 1);
  game.audio().clear();
  game.tap(kSellX, rowY(666, 3));
  EXPECT_EQ(game.audio().plays(sounds::kCancel), 1);
  EXPECT_EQ(game.wp1().m[3], 10);
  game.sellAll();
  EXPECT_EQ(game.wp1().m[3], 10);
  EXPECT_EQ(game.wp1().m[1] + game.wp1().m[2] + game.wp1().m[4], 0);
  // Rows 1, 2 and 4 pay 20, 150 and 30000, 30170 in all; selling the locked row 3 too would add
  // 1500.
  EXPECT_EQ(game.wp1().money, 10 * (2 + 15 + 3000));
  game.tap(kLockX, rowY(666, 3));
  EXPECT_EQ(game.wp1().ml[3], 0) << "a second tap opens the row again";
}

TEST(OreMarket, SellAllOfFiveFirstAndThreeEighth) {
  UiGame game;
  game.wp1().m[1] = 5;
  game.wp1().m[8] = 3;
  game.sellAll();
  // 5 pieces at 2 plus 3 at 10000000000 each. The cash sound plays once for the whole sale, not
  // once for each row sold.
  EXPECT_EQ(game.wp1().money, 30000000010.0);
  EXPECT_EQ(game.wp1().m[1], 0);
  EXPECT_EQ(game.wp1().m[8], 0);
  EXPECT_EQ(game.audio().plays(sounds::kCash1), 1);
}

// Sell-all answers with the cash sound even when nothing is sold, unlike a single row's button,
// which plays cancel on a refusal.
TEST(OreMarket, SellAllWithEveryRowLockedStillPlaysCash) {
  UiGame game;
  for (int tier = 1; tier <= 8; ++tier) {
    game.wp1().m[tier] = tier;
    game.wp1().ml[tier] = 1;
  }
  game.sellAll();
  EXPECT_EQ(game.audio().plays(sounds::kCash1), 1);
  EXPECT_EQ(game.wp1().money, 0);
  for (int tier = 1; tier <= 8; ++tier) EXPECT_EQ(game.wp1().m[tier], tier);
}

// Amounts are doubles, and 2 to the 70 pieces would not fit a 64-bit integer, so a conversion on
// the way would change the total. The comparison is exact, without a tolerance.
TEST(OreMarket, AmountsFarBeyondTwoToThe53AreNotNarrowed) {
  UiGame game;
  game.wp1().money = 1e25;
  game.wp1().m[8] = 1e22;
  game.wp1().m[7] = std::ldexp(1.0, 70);
  game.sellAll();
  EXPECT_EQ(game.wp1().money, 1e25 + 1e22 * 1e10 + std::ldexp(1.0, 70) * 1e8);
  game.wp1().m[6] = 1e300;
  game.chooseLot(3);
  game.tap(kSellX, rowY(666, 3) + 0);  // row 3 is empty: refused
  EXPECT_EQ(game.audio().plays(sounds::kCancel), 1);
  game.wp1().m[2] = 3e18;
  game.tap(kSellX, rowY(666, 2));
  // Doubles near 3e18 lie 512 apart, so taking off 1000 really lands 1024 lower. The expected
  // value is rounded the same way, so the two still match.
  EXPECT_EQ(game.wp1().m[2], 3e18 - 1000);
  game.frame();
  // Printed as its shortest exact form, not as the double's noisy 2999999999999998976.
  EXPECT_NE(game.drawn().findText("2999999999999999000개"), nullptr);
}

// Where row `tier`'s texts stand when panel 1 is at `panelY`.
void expectRowTexts(UiGame& game, double panelY, int tier, const std::string& price) {
  const OreRow& row = kOreRows[tier - 1];
  const DrawnText* label = nullptr;
  for (const DrawnText& t : game.drawn().texts())
    if (t.text == price && t.y == panelY + row.priceLine) label = &t;
  // In a helper, a failed ASSERT returns only from the helper, so the caller still goes on to its
  // next row.
  ASSERT_NE(label, nullptr) << "row " << tier << " price " << price << " at " << panelY + row.priceLine;
  EXPECT_EQ(label->font, "font0");
  EXPECT_EQ(label->x, 155);
  EXPECT_EQ(label->align, Align::Left);
  bool stock = false, grade = false;
  for (const DrawnText& t : game.drawn().texts()) {
    // The caller must have set each row's stock to tier * 11, so row 4 is looked for as 44.
    stock |= t.text == std::to_string(tier * 11) + "개" && t.y == panelY + row.stockLine && t.x == 155;
    grade |=
        t.text == (tier <= 6 ? "일반 전리품" : "레어 전리품") && t.y == panelY + row.classLine && t.x == 155;
  }
  EXPECT_TRUE(stock) << "row " << tier;
  EXPECT_TRUE(grade) << "row " << tier;
}

TEST(OreMarket, EveryRowShowsItsLiteralPriceLabelForEachLotSize) {
  const char* lot1000[] = {"1000개당 2000마일",   "1000개당 15000마일",  "1000개당 15만마일",
                           "1000개당 300만마일",  "1000개당 6000만마일", "1000개당 20억마일",
                           "1000개당 1000억마일", "1000개당 10조마일"};
  const char* lot1[] = {"1개당 2마일",   "1개당 15마일",    "1개당 150마일", "1개당 3000마일",
                        "1개당 6만마일", "1개당 200만마일", "1개당 1억마일", "1개당 100억마일"};
  UiGame game;
  for (int tier = 1; tier <= 8; ++tier) game.wp1().m[tier] = tier * 11;
  // Ending on index 0 leaves lot 1 selected for the drawn rows checked after the loop.
  for (int index : {3, 1, 2, 0}) {
    game.chooseLot(index);
    for (int tier = 1; tier <= 8; ++tier)
      EXPECT_EQ(game.func().d[tier], texts::kOrePriceLabels[index][tier - 1]) << "lot index " << index;
  }
  game.frame();
  for (int tier = 1; tier <= 4; ++tier) expectRowTexts(game, 666, tier, lot1[tier - 1]);

  game.chooseLot(3);
  // The finger moves 800 up, which would put the panel at 666 - 800 = -134, but it stops at its
  // limit of -58.
  game.dragAndRest(360, 1100, 300);  // to the end of the list
  ASSERT_EQ(game.panelY(), -58);
  for (int tier = 5; tier <= 8; ++tier) expectRowTexts(game, -58, tier, lot1000[tier - 1]);
  // The lot size outlives the panel.
  game.switchTab(2);
  game.switchTab(1);
  EXPECT_EQ(game.func().sell, 1000);
  EXPECT_EQ(game.func().d[8], "1000개당 10조마일");
  UiGame restarted;
  EXPECT_EQ(restarted.func().d[1], "1개당 2마일");
  EXPECT_EQ(restarted.func().sell, 1);
}

// A drag of 200 first moves the panel from 666 to 466. The picture's height is then checked
// relative to the panel, so it has to scroll with the list.
TEST(OreMarket, TheLockPictureFollowsTheLock) {
  UiGame game;
  game.dragAndRest(360, 1100, 900);
  const double panelY = game.panelY();
  ASSERT_EQ(panelY, 466);
  game.tap(kLockX, rowY(panelY, 5));
  game.frame();
  const DrawnSprite* locked = game.drawn().findSprite("mlock1");
  ASSERT_NE(locked, nullptr);
  EXPECT_EQ(locked->x, 446);
  EXPECT_EQ(locked->y, panelY + 622);
  EXPECT_EQ(game.drawn().countSprites("mlock1"), 1);
}

// A movement under 5 either way still counts as a tap, and the list scrolls by it all the same: at
// -4 the row sells and the panel ends at 662. Moving down leaves the panel at 666, its upper
// limit.
TEST(OreMarket, ADragOfFiveOrMoreOverASellButtonOnlyScrolls) {
  struct Case {
    double dy;
    bool sells;
  };
  for (const Case c :
       {Case{0, true}, Case{-4, true}, Case{4, true}, Case{-5, false}, Case{5, false}, Case{-40, false}}) {
    UiGame game;
    game.wp1().m[2] = 3;
    game.dragAndRest(kSellX, rowY(666, 2), rowY(666, 2) + c.dy);
    EXPECT_EQ(game.wp1().m[2], c.sells ? 2 : 3) << "moved " << c.dy;
    EXPECT_EQ(game.panelY(), std::min(666.0, 666 + c.dy)) << "the list follows the finger";
  }
}

TEST(OreMarket, APressBegunOnAFixedControlNeverSells) {
  // A press on tab 5 just below the list, lifted 4 units higher over the visible top of row 4's button.
  UiGame game;
  game.wp1().m[4] = 1;
  // The finger moves only 4, short enough for a tap, so it is the starting point that rules out
  // the sale. Tab 5 does not open either.
  game.dragAndRest(kSellX, 1181, 1177);
  EXPECT_EQ(game.wp1().m[4], 1);
  EXPECT_EQ(game.func().roomnumber, 1);
  // The same slip that began on the list sells.
  game.dragAndRest(kSellX, 1175, 1177);
  EXPECT_EQ(game.wp1().m[4], 0);
  // And a press on the battle area or the fixed row lifted over a sell button does nothing.
  game.wp1().m[1] = 1;
  game.audio().clear();
  for (auto [x, y] : {std::pair{kBattleX, kBattleY}, std::pair{fixedRowX(1), kFixedRowMid}}) {
    game.dragAndRest(x, y, rowY(666, 1));
    EXPECT_EQ(game.wp1().m[1], 1);
  }
  EXPECT_TRUE(game.audio().calls().empty());
  EXPECT_EQ(game.func().sell, 1);
}

TEST(OreMarket, ARowHiddenUnderTheTabBarOrTheFixedRowTakesNoTouch) {
  UiGame game;
  game.wp1().m[4] = 1;
  game.tap(kSellX, 1200);  // row 4's button reaches below the list, under tab 5
  EXPECT_EQ(game.wp1().m[4], 1);
  game.frame();
  EXPECT_EQ(game.func().roomnumber, 5);
  game.switchTab(1);
  // Moving 116 up takes the panel from 666 to 550. The fixed row's lower edge then lies across row
  // 1's button: a tap at 655 is stopped and one at 665 sells.
  game.dragAndRest(360, 1000, 884);  // row 1's button now starts under the fixed row
  ASSERT_EQ(game.panelY(), 550);
  game.wp1().m[1] = 2;
  game.tap(kSellX, 655);
  EXPECT_EQ(game.wp1().m[1], 2) << "sold through the fixed row's backing";
  game.tap(kSellX, 665);
  EXPECT_EQ(game.wp1().m[1], 1);
}

}  // namespace
}  // namespace delve::testing
