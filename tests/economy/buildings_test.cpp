// The buildings of panel 4, bought through their buttons, and the income they pay.
#include "economy/buildings.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "core/kinds.h"
#include "core/save_file.h"
#include "core/sounds.h"
#include "ui/popup.h"
#include "ui/ui_game.h"

namespace delve::testing {
namespace {

// Measured from the top of the panel and indexed by row - 1. The step is 150 except from row 5 to
// row 6, where it is 149 (622 to 771), so a button's place can't be computed as 22 + 150 * (row -
// 1).
constexpr double kButtonOffsets[] = {22, 172, 322, 472, 622, 771, 921, 1071, 1221};

class BuildingGame : public UiGame {
 public:
  BuildingGame() { switchTab(4); }
  double top() { return panelY(4); }
  // Brings row r's button into view (the last rows lie below the list at first) and taps it.
  void buy(int row) {
    // The finger moves up 749 pixels, from 1100 to 351, which takes the list top from 540 to -209.
    // Row 5 would otherwise be tapped at 540 + 622 + 50 = 1212, at the lower edge of the screen;
    // after the drag it is at 463 and row 9 at 1062. The distance assumes that the list still
    // stands at 540.
    if (row > 4) dragAndRest(360, 1100, 1100 - 540 - 209);
    // top() is read after the drag, so the tap follows the list to wherever it came to rest.
    tap(633, top() + kButtonOffsets[row - 1] + 50);
  }
  std::string lineAt(double x, double y) { return drawn().lineAt(x, y); }
};

// Each case gets a fresh game. The table pins the order of the checks: floor (notice 5), then
// price (notice 1), then the limit of 500 (notice 4). A case that breaks two rules at once shows
// which one is reported.
TEST(Buildings, EachRefusalComesInItsOrderAndChangesNothing) {
  struct Case {
    const char* what;
    int row;
    double stage, money, count;
    int notice;  // 0: bought
  } cases[] = {
      {"floor 50 with no miles: the floor first", 2, 50, 0, 0, 5},
      {"floor 99, miles enough", 2, 99, 1e12, 0, 5},
      {"floor 100, a cent short", 2, 100, 239.99, 0, 1},
      {"floor 100, the price", 2, 100, 240, 0, 0},
      {"row 1 needs no floor", 1, 1, 12, 0, 0},
      {"500 of them and a mile short: the miles first", 1, 1, 11, 500, 1},
      {"500 of them", 1, 1, 12, 500, 4},
      {"499 of them", 1, 1, 12, 499, 0},
      {"floor 799", 9, 799, 1e15, 0, 5},
      {"floor 800", 9, 800, 330000000000, 0, 0},
      {"the deepest floor reached does not count", 3, 1, 1e6, 0, 5},
  };
  for (const Case& c : cases) {
    BuildingGame game;
    Wp1& w = game.wp1();
    w.stage = c.stage;
    // Deeper than any floor a row asks for. If the purchase looked at highstage instead of stage,
    // the cases expecting notice 5 would fail.
    w.highstage = 900;
    w.money = c.money;
    w.build[c.row - 1] = c.count;
    // A copy, not a reference: the refusal branch compares the live state with it after the tap.
    const Wp1 before = w;
    const int saves = game.storage().writes(SaveFile::kFileName);
    // Clears what was played while the panel opened, so that the count of exactly one sound below
    // belongs to the tap.
    game.audio().clear();
    game.buy(c.row);
    // One more frame gives a requested save the time to be written; without it the check on the
    // number of writes could pass too early.
    game.frame();
    if (c.notice == 0) {
      EXPECT_EQ(w.build[c.row - 1], c.count + 1) << c.what;
      // The buying cases start with exactly the price, so nothing may remain. Row 1 costs 12 both
      // with none owned and with 499, which shows that the price does not grow with the count.
      EXPECT_EQ(w.money, 0) << c.what;
      EXPECT_EQ(game.audio().plays(sounds::kCash1), 1) << c.what;
      EXPECT_EQ(game.world().count(kinds::qpopup), 0) << c.what;
    } else {
      EXPECT_EQ(w.build, before.build) << c.what;
      EXPECT_EQ(w.money, before.money) << c.what;
      EXPECT_EQ(w.popupm, c.notice) << c.what;
      EXPECT_EQ(w.onpopup, 1) << c.what;
      EXPECT_EQ(game.world().count(kinds::normalaccept), 1) << c.what;
      EXPECT_EQ(game.audio().plays(sounds::kCancel), 1) << c.what;
    }
    EXPECT_EQ(game.audio().calls().size(), 1u) << c.what;
    EXPECT_EQ(game.storage().writes(SaveFile::kFileName), saves) << c.what << ": no save is asked for";
  }
}

// Rows stand 150 apart, with the name at +21, the price or lock at +54, the count at +84 and the
// effect at +114. So y + 204 is the price line of row 2 (150 + 54) and y + 504 that of row 4 (450
// + 54).
TEST(Buildings, RowsShowTheirLiteralLinesAndUnlockWithTheCurrentFloor) {
  BuildingGame game;
  game.wp1().build[0] = 3;
  game.frame();
  const double y = game.top();
  EXPECT_EQ(game.lineAt(145, y + 21), "토지");
  EXPECT_EQ(game.lineAt(155, y + 54), "가격 : 12마일");
  EXPECT_EQ(game.lineAt(155, y + 84), "보유 3개/500개");
  EXPECT_EQ(game.lineAt(155, y + 114), "효과 : 5초마다 1마일 획득");
  EXPECT_EQ(game.lineAt(145, y + 171), "1층 주택");
  EXPECT_EQ(game.lineAt(155, y + 204), "지하 100층이상 구매가능");
  EXPECT_EQ(game.lineAt(155, y + 234), "보유 0개/500개");
  EXPECT_EQ(game.lineAt(155, y + 264), "효과 : 5초마다 4마일 획득");
  EXPECT_EQ(game.lineAt(155, y + 504), "지하 300층이상 구매가능");

  // The last floor on which row 2 is still locked. From row 2 on, row r opens on floor 100 * (r -
  // 1): 100 for row 2, 200 for row 3, 800 for row 9.
  game.wp1().stage = 99;
  game.frame();
  EXPECT_EQ(game.lineAt(155, y + 204), "지하 100층이상 구매가능");
  game.wp1().stage = 100;
  game.frame();
  EXPECT_EQ(game.lineAt(155, y + 204), "가격 : 240마일") << "unlocked in the frame the floor is reached";
  EXPECT_EQ(game.lineAt(155, y + 354), "지하 200층이상 구매가능");

  // Further down: every row at its place, unlocked on floor 800.
  const char* prices[] = {"가격 : 12마일",       "가격 : 240마일",   "가격 : 4800마일",
                          "가격 : 9만6천마일",   "가격 : 190만마일", "가격 : 3500만마일",
                          "가격 : 8억4천만마일", "가격 : 160억마일", "가격 : 3300억마일"};
  // These amounts are what one building of the row pays; the income test below multiplies the same
  // figures by the counts.
  const char* effects[] = {
      "효과 : 5초마다 1마일 획득",    "효과 : 5초마다 4마일 획득",     "효과 : 5초마다 20마일 획득",
      "효과 : 5초마다 180마일 획득",  "효과 : 5초마다 1800마일 획득",  "효과 : 5초마다 22000마일 획득",
      "효과 : 5초마다 50만마일 획득", "효과 : 5초마다 390만마일 획득", "효과 : 5초마다 3300만마일 획득"};
  const char* names[] = {"토지",    "1층 주택", "2층 주택", "상가", "큰 상가",
                         "아파트1", "아파트2",  "빌딩1",    "빌딩2"};
  game.wp1().stage = 800;
  game.dragAndRest(360, 1100, 1100 - 540 - 209);
  // Fatal on purpose: the row positions in the loop mean nothing if the list came to rest
  // elsewhere.
  ASSERT_EQ(game.top(), -209);
  for (int r = 5; r <= 9; ++r) {
    // With the top at -209, row 5 starts at 391 and row 9 at 991.
    const double row = game.top() + 150 * (r - 1);
    EXPECT_EQ(game.lineAt(145, row + 21), names[r - 1]) << "row " << r;
    EXPECT_EQ(game.lineAt(155, row + 54), prices[r - 1]) << "row " << r;
    EXPECT_EQ(game.lineAt(155, row + 114), effects[r - 1]) << "row " << r;
    EXPECT_NE(game.drawn().findSprite("building_" + std::to_string(r)), nullptr) << "row " << r;
  }
  game.wp1().stage = 1;  // after a rebirth the rows lock again
  game.frame();
  EXPECT_EQ(game.lineAt(155, game.top() + 1254), "지하 800층이상 구매가능");
}

TEST(Buildings, ABoughtBuildingPaysFromTheNextPayment) {
  BuildingGame game;
  game.wp1().money = 12;
  // Every 150 frames from frame 151 on; the buy lands between two payments.
  game.runUntil([&] { return game.wp1().buildt == 100; }, 200);
  // Bought with buildt at 100, so the frames used by the tap do not reach a payment that would
  // blur the comparison below.
  game.buy(1);
  ASSERT_EQ(game.wp1().build[0], 1);
  game.frame();
  EXPECT_EQ(game.lineAt(155, game.top() + 84), "보유 1개/500개");
  // Read after the purchase, so the 12 miles spent are not taken for a change caused by a payment.
  const double before = game.wp1().money;
  ASSERT_TRUE(game.runUntil([&] { return game.wp1().money != before; }, 150));
  EXPECT_EQ(game.wp1().money, before + 1);
}

// A payment is the sum of count times income over rows 1 to 9. For {3, 2} that is 3 * 1 + 2 * 4 =
// 11; with 500 in each row it is 500 * 37424005 = 18712002500.
TEST(Buildings, IncomeCountsEveryRowAndIsPaidWhateverIsOpen) {
  struct Case {
    // The array has ten places for nine rows. The tenth is filled with 1000 and 500 to show that
    // it adds nothing to the payment; places left out of the braces are zero.
    std::array<double, 10> counts;
    double payment;
  } cases[] = {
      {{3, 2}, 11},
      {{1, 2, 3, 4, 5, 6, 7, 8, 9, 1000}, 1 + 8 + 60 + 720 + 9000 + 132000 + 3500000 + 31200000 + 297000000},
      {{500, 500, 500, 500, 500, 500, 500, 500, 500, 500}, 18712002500},
  };
  for (const Case& c : cases) {
    BuildingGame game;
    game.wp1().build = c.counts;
    // The notice stays open for the whole wait, so the payment has to arrive beneath it.
    openNotice(game.game().context(), Message::kNotEnoughMiles);
    const double before = game.wp1().money;
    ASSERT_TRUE(game.runUntil([&] { return game.wp1().money != before; }, 151));
    EXPECT_EQ(game.wp1().money - before, c.payment) << "a notice open";
  }
}

}  // namespace
}  // namespace delve::testing
