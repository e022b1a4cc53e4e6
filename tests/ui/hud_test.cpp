#include "ui/hud.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/number_text.h"
#include "support/test_game.h"

namespace delve::testing {
namespace {

TEST(AmountTextTest, WritesTheWholePartInGroupsOfTenThousand) {
  struct Case {
    double value;
    const char* text;
  };
  const Case cases[] = {
      {0, "0M"},
      {0.5, "0M"},
      {1, "1M"},
      {9999, "9999M"},
      {9999.99, "9999M"},
      {10000, "1만M"},
      {10005, "1만5M"},
      {12345.7, "1만2345M"},
      {100000, "10만M"},
      {96000, "9만6000M"},
      {99999999, "9999만9999M"},
      {100000000, "1억M"},
      {100000001, "1억1M"},
      {123456789, "1억2345만6789M"},
      {1000000000000, "1조M"},
      {1234567890123, "1조2345억6789만123M"},
      {9999e12, "9999조M"},
      {9999999999999998.0, "9999조9999억9999만9998M"},
  };
  for (const Case& c : cases) EXPECT_EQ(amountText(c.value), c.text) << "value " << num(c.value);
}

// Beyond 10^16 the groups go on with larger unit words instead of wrapping round to "0M".
TEST(AmountTextTest, GoesOnWithLargerUnitsFromTenToTheSixteen) {
  struct Case {
    double value;
    const char* text;
  };
  const Case cases[] = {
      {1e16, "1경M"},
      {1.5e16, "1경5000조M"},
      {1e17, "10경M"},
      {1e20, "1해M"},
      {1e48, "1극M"},
      {1e52, "10000극M"},
      {1.2345678901234566e25, "12자3456해7890경1234조5660억M"},
      {123456789012345678.0, "12경3456조7890억1234만5680M"},
  };
  for (const Case& c : cases) EXPECT_EQ(amountText(c.value), c.text) << "value " << num(c.value);
}

TEST(NumberTextTest, WholeNumbersNeverUseExponents) {
  EXPECT_EQ(num(1e10), "10000000000");
  EXPECT_EQ(num(0), "0");
  EXPECT_EQ(num(-0.0), "0");
  EXPECT_EQ(num(42), "42");
}

// A count of 10^16 or more prints the digits of its shortest exact form, written out: the binary
// value's digits past the seventeenth would read as a made-up count.
TEST(NumberTextTest, CountsFromTenToTheSixteenPrintTheirShortestExactDigits) {
  struct Case {
    double value;
    std::string text;
  };
  const Case cases[] = {
      {9007199254740993.0, "9007199254740992"},  // below 10^16 the exact digits are the shortest too
      {1e16, "10000000000000000"},
      {3e18 - 1000, "2999999999999999000"},
      {123456789012345678.0, "123456789012345680"},
      {1e20, "100000000000000000000"},
      {1e24, "1000000000000000000000000"},
      {-1e24, "-1000000000000000000000000"},
      {1.7976931348623157e308, "17976931348623157" + std::string(292, '0')},
  };
  for (const Case& c : cases) EXPECT_EQ(num(c.value), c.text);
}

class HudTest : public ::testing::Test {
 protected:
  const DrawnText& text(std::string_view content) {
    const DrawnText* t = game.drawn().findText(content);
    EXPECT_NE(t, nullptr) << content;
    static const DrawnText none;
    return t ? *t : none;
  }
  TestGame game;
};

TEST_F(HudTest, FloorMoneyAndCrystalsAtTheirAnchors) {
  game.runThrough(1);
  const DrawnText& floor = text("지하 1층");
  EXPECT_EQ(floor.font, "font4");
  EXPECT_EQ(floor.x, 360);
  EXPECT_EQ(floor.y, 120);
  EXPECT_EQ(floor.align, Align::Center);
  EXPECT_EQ(floor.color, colors::kBlack);
  const DrawnText& money = text("0M");
  EXPECT_EQ(money.font, "font4");
  EXPECT_EQ(money.x, 62);
  EXPECT_EQ(money.y, 503);
  EXPECT_EQ(money.align, Align::Left);
  EXPECT_EQ(money.color, colors::kWhite);
  EXPECT_EQ(money.maxWidth, kMoneyTextWidth) << "long amounts must shrink into the money slot";
  const DrawnText& crystals = text("0개");
  EXPECT_EQ(crystals.font, "font4");
  EXPECT_EQ(crystals.x, 552);
  EXPECT_EQ(crystals.y, 503);
  EXPECT_EQ(crystals.align, Align::Left);
}

TEST_F(HudTest, AHugeCrystalCountShrinksIntoItsSlot) {
  game.runThrough(1);
  game.wp1().crystal = 123456789012;
  game.frame();
  const DrawnText& crystals = text("123456789012개");
  EXPECT_EQ(crystals.maxWidth, kCrystalTextWidth);
  EXPECT_LE(crystals.x + crystals.maxWidth, 706) << "the crystal slot of the HUD strip ends at 706";
}

TEST_F(HudTest, ShowsChangesInTheNextFrame) {
  game.runThrough(1);
  game.wp1().money = 123456789;
  game.wp1().crystal = 12345678901;
  game.wp1().stage = 1000;
  game.frame();
  EXPECT_EQ(text("1억2345만6789M").x, 62);
  EXPECT_EQ(text("12345678901개").x, 552);
  EXPECT_EQ(text("지하 1000층").x, 360);
}

TEST_F(HudTest, PotionBarsShowTheTopSliceOfTheRemainingTime) {
  game.runThrough(1);
  struct Case {
    int potion;
    double time;
    double x;
    double height;
  };
  const Case cases[] = {{1, 1800, 13, 48}, {2, 900, 71, 24}, {3, 1, 129, 1 / 37.5}, {4, 75, 185, 2}};
  for (const Case& c : cases) game.wp1().potiontime[c.potion] = c.time + 1;  // the clock takes one first
  game.frame();
  for (const Case& c : cases) {
    const std::string name = "potion" + std::to_string(c.potion) + "_";
    const DrawnSprite* bar = game.drawn().findSprite(name);
    ASSERT_NE(bar, nullptr) << name;
    EXPECT_EQ(bar->x, c.x) << name;
    EXPECT_EQ(bar->y, 113) << name;
    EXPECT_FALSE(bar->part.width.has_value()) << name;
    EXPECT_DOUBLE_EQ(bar->part.height.value_or(-1), c.height) << name;
  }
  // Under each tile, the seconds left, rounded up.
  for (const char* seconds : {"60초", "30초", "1초", "3초"})
    EXPECT_NE(game.drawn().findText(seconds), nullptr) << seconds;
  EXPECT_EQ(text("30초").x, 71 + 22.5);
  EXPECT_GT(text("30초").y, 113 + 48) << "below the tile, which stays whole";
  game.wp1().potiontime[2] = 1;
  game.frame();
  EXPECT_EQ(game.drawn().findSprite("potion2_"), nullptr) << "nothing at 0";
  EXPECT_EQ(game.drawn().findText("30초"), nullptr);
}

}  // namespace
}  // namespace delve::testing
