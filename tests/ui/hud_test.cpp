/*
 * Checks what the HUD draws: the floor, money and crystal texts, and the potion bars with their
 * seconds. The tests run the game through its first frame, write new values straight into wp1
 * where they need them, run another frame and search the recorded drawing. State therefore has to
 * be set before frame(), and a text is found by its exact content, so the lookup itself checks the
 * wording.
 */
#include "ui/hud.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "support/test_game.h"

namespace delve::testing {
namespace {

class HudTest : public ::testing::Test {
 protected:
  // A failed lookup is reported but does not stop the test, so the function still needs something
  // to refer to. The static blank text outlives the call and keeps the checks that follow from
  // reading a null pointer.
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
  // From x 552 the slot leaves room for at most 154.
  EXPECT_LE(crystals.x + crystals.maxWidth, 706) << "the crystal slot of the HUD strip ends at 706";
}

TEST_F(HudTest, ShowsChangesInTheNextFrame) {
  game.runThrough(1);
  game.wp1().money = 123456789;
  game.wp1().crystal = 12345678901;
  game.wp1().stage = 1000;
  game.frame();
  // Money is grouped by ten thousands, so 123456789 splits into 1, 2345 and 6789, while crystals
  // stay plain digits.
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
  // The height is the time left divided by 37.5: 1800 gives the full 48, 900 gives 24 and 75 gives
  // 2.
  const Case cases[] = {{1, 1800, 13, 48}, {2, 900, 71, 24}, {3, 1, 129, 1 / 37.5}, {4, 75, 185, 2}};
  for (const Case& c : cases) game.wp1().potiontime[c.potion] = c.time + 1;  // the clock takes one first
  game.frame();
  for (const Case& c : cases) {
    const std::string name = "potion" + std::to_string(c.potion) + "_";
    const DrawnSprite* bar = game.drawn().findSprite(name);
    ASSERT_NE(bar, nullptr) << name;
    EXPECT_EQ(bar->x, c.x) << name;
    EXPECT_EQ(bar->y, 113) << name;
    // Only the height is cropped; an unset width keeps the picture's own.
    EXPECT_FALSE(bar->part.width.has_value()) << name;
    EXPECT_DOUBLE_EQ(bar->part.height.value_or(-1), c.height) << name;
  }
  // Under each tile, the seconds left, rounded up.
  for (const char* seconds : {"60초", "30초", "1초", "3초"})
    EXPECT_NE(game.drawn().findText(seconds), nullptr) << seconds;
  EXPECT_EQ(text("30초").x, 71 + 22.5);
  EXPECT_GT(text("30초").y, 113 + 48) << "below the tile, which stays whole";
  // The frame takes this last one off, so the bar is checked at exactly 0.
  game.wp1().potiontime[2] = 1;
  game.frame();
  EXPECT_EQ(game.drawn().findSprite("potion2_"), nullptr) << "nothing at 0";
  EXPECT_EQ(game.drawn().findText("30초"), nullptr);
}

}  // namespace
}  // namespace delve::testing
