// The autoplayer in the shop: it reaches the rows through the tab bar and drags of the list, and
// taps their real buttons.
#include "robot/shop.h"

#include <gtest/gtest.h>

#include "economy/pets.h"
#include "robot/autoplayer.h"
#include "ui/ui_game.h"

namespace delve::testing {
namespace {

TEST(AutoplayShop, TakesTheRewardsThenBuysAndEvolvesTheCheapestPetItMayAndGoesBack) {
  UiGame game;
  Autoplayer player{"dismiss a notice", "shop for rewards, pets and potion 1"};
  game.wp1().stage = 320;  // pets 1 and 2 allowed
  game.wp1().crystal = 200;
  game.switchTab(4);
  // Crystal items on the ground may add to the crystals meanwhile: count what was paid.
  double paid = 0;
  for (int i = 0; i < 900; ++i) {
    const double before = game.wp1().crystal;
    player.beforeFrame(game.game());
    game.frame();
    if (game.wp1().crystal < before) paid += before - game.wp1().crystal;
  }
  EXPECT_EQ(game.wp1().facebook + game.wp1().playstore + game.wp1().friendcc, 3);
  EXPECT_EQ(game.browser().opened,
            (std::vector<std::string>{settings::kMakerPageUrl, settings::kStorePageUrl}));
  EXPECT_GE(game.wp1().petlv[1], 1);
  EXPECT_EQ(game.wp1().petlv[2], 0) << "pet 2 is not the cheapest";
  EXPECT_EQ(paid, 180) << "bought for 60, then two attempts of 60 each";
  EXPECT_EQ(game.wp1().potion[1], 0) << "20 crystals are not 30 to spare";
  EXPECT_EQ(game.world().count(kinds::qpopup), 0) << "the evolutions' notices were closed";
  EXPECT_EQ(game.world().count(kinds::pet[1]), 1);
  EXPECT_EQ(game.func().roomnumber, 4) << "back where it was";
}

TEST(AutoplayShop, BuysPotionOneWithCrystalsNoPetNeeds) {
  struct Case {
    double stage, pet1, crystal;
    bool potion;
  };
  for (const Case c : {
           Case{149, 0, 30, true},   // no pet allowed yet
           Case{149, 0, 29, false},  // too few
           Case{150, 0, 59, false},  // kept for pet 1
           Case{150, 10, 30, true},  // pet 1 at its top, pet 2 not allowed yet
       }) {
    UiGame game;
    Autoplayer player{"dismiss a notice", "shop for rewards, pets and potion 1"};
    game.wp1().facebook = game.wp1().playstore = game.wp1().friendcc = 1;
    game.wp1().stage = c.stage;
    game.wp1().petlv[1] = c.pet1;
    game.wp1().crystal = c.crystal;
    game.play(player, 400);
    EXPECT_EQ(game.wp1().potion[1], c.potion ? 1 : 0) << c.stage << " " << c.crystal;
    EXPECT_EQ(game.wp1().crystal, c.potion ? c.crystal - 30 : c.crystal) << c.stage << " " << c.crystal;
    EXPECT_EQ(game.wp1().petlv[1], c.pet1) << c.stage << " " << c.crystal;
    EXPECT_EQ(game.func().roomnumber, 1) << c.stage << " " << c.crystal;
  }
}

}  // namespace
}  // namespace delve::testing
