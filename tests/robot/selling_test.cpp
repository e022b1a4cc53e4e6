// The autoplayer sells through the market's real sell-all button, and only when it can be pressed.
#include <gtest/gtest.h>

#include "robot/autoplayer.h"
#include "ui/popup.h"
#include "ui/ui_game.h"

namespace delve::testing {
namespace {

TEST(AutoplaySelling, SellsEveryOpenTierWithinTwentySeconds) {
  UiGame game;
  Autoplayer player;
  game.wp1().m[2] = 4;
  game.wp1().m[5] = 1;
  game.wp1().m[6] = 9;
  game.wp1().ml[6] = 1;
  game.play(player, 620);
  // The hero's loot keeps coming in beside the sale, so the stock need not stay empty.
  EXPECT_GE(game.wp1().money, 4 * 15 + 60000);
  EXPECT_GE(game.wp1().m[6], 9) << "the locked tier is the player's choice";
  EXPECT_EQ(game.wp1().ml[6], 1);
}

TEST(AutoplaySelling, LeavesTheMarketAloneWhenItIsNotOnScreen) {
  UiGame game;
  Autoplayer player;
  game.wp1().m[1] = 10;
  game.switchTab(4);
  // From another tab it first goes back to the market: no sale happens anywhere else.
  bool sold = false;
  for (int i = 0; i < 1300; ++i) {
    const double before = game.wp1().money, room = game.func().roomnumber;
    player.beforeFrame(game.game());
    game.frame();
    if (game.wp1().money > before) {
      sold = true;
      EXPECT_EQ(room, 1) << "frame " << game.game().lastFrame();
    }
  }
  EXPECT_TRUE(sold);
  EXPECT_EQ(game.func().roomnumber, 1);
  game.wp1().money = 0;
  game.wp1().build = {};  // nothing pays while the question is open
  game.wp1().m[1] = 10;
  // A question is the player's to answer; the robot only closes notices.
  openConfirmation(game.game().screen(), Confirmation::kQuit, Message::kQuitQuestion);
  game.play(player, 1300);
  EXPECT_EQ(game.wp1().money, 0);
  EXPECT_EQ(game.world().count("qpopup"), 1);
}

}  // namespace
}  // namespace delve::testing
