// The autoplayer sells through the market's real sell-all button, and only when it can be pressed.
#include <gtest/gtest.h>

#include "app/autoplay.h"
#include "ui/popup.h"
#include "ui/ui_game.h"

namespace delve::testing {
namespace {

void play(UiGame& game, Autoplayer& player, int frames) {
  for (int i = 0; i < frames; ++i) {
    player.beforeFrame(game.game());
    game.frame();
  }
}

TEST(AutoplaySelling, SellsEveryOpenTierWithinTwentySeconds) {
  UiGame game;
  Autoplayer player;
  game.wp1().m[2] = 4;
  game.wp1().m[5] = 1;
  game.wp1().m[6] = 9;
  game.wp1().ml[6] = 1;
  play(game, player, 620);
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
  play(game, player, 1300);
  EXPECT_EQ(game.wp1().money, 0);
  game.switchTab(1);
  // A question it does not answer covers the market.
  openConfirmation(game.game().screen(), Confirmation::kQuit, Message::kQuitQuestion);
  play(game, player, 1300);
  EXPECT_EQ(game.wp1().money, 0);
  EXPECT_EQ(game.world().count("qpopup"), 1);
}

}  // namespace
}  // namespace delve::testing
