// The autoplayer spends its miles through the real buttons of tabs 2 and 4 and comes back to the
// market; what it bought is read off the miles it paid.
#include "robot/spending.h"

#include <gtest/gtest.h>

#include <vector>

#include "robot/autoplayer.h"
#include "ui/ui_game.h"

namespace delve::testing {
namespace {

struct Payment {
  double amount;
  double room;  // the tab open when it was paid
};

// Plays `frames` frames and keeps every fall of the miles.
std::vector<Payment> play(UiGame& game, Autoplayer& player, int frames) {
  std::vector<Payment> paid;
  for (int i = 0; i < frames; ++i) {
    const double before = game.wp1().money;
    player.beforeFrame(game.game());
    game.frame();
    if (game.wp1().money < before) paid.push_back({before - game.wp1().money, game.func().roomnumber});
  }
  return paid;
}

TEST(AutoplaySpending, BuysAWeaponLevelThenLandAndGoesBackToTheMarket) {
  UiGame game;
  Autoplayer player;
  game.wp1().money = 150;
  const std::vector<Payment> paid = play(game, player, 700);
  ASSERT_GE(paid.size(), 2u);
  EXPECT_EQ(paid[0].amount, 100);
  EXPECT_EQ(paid[0].room, 2);
  EXPECT_EQ(game.wp1().weaponlevel, 1);
  for (std::size_t i = 1; i < paid.size(); ++i) {
    EXPECT_EQ(paid[i].amount, 12) << "payment " << i;
    EXPECT_EQ(paid[i].room, 4) << "payment " << i;
  }
  EXPECT_EQ(game.wp1().build[0], double(paid.size() - 1));
  EXPECT_GE(game.wp1().money, 12) << "it keeps some miles back";
  EXPECT_EQ(game.func().roomnumber, 1);
}

TEST(AutoplaySpending, AttemptsArmourOnlyWithAFewAttemptsInHandAndClosesTheNotice) {
  UiGame game;
  Autoplayer player;
  game.wp1().weaponlevel = 60;  // its next level costs more than the miles in hand
  game.wp1().build[0] = 500;    // no land left to buy
  game.wp1().money = 3 * 6969;
  const std::vector<Payment> paid = play(game, player, 590);
  ASSERT_EQ(paid.size(), 1u) << "one attempt leaves too few for three more";
  EXPECT_EQ(paid[0].amount, 6969);
  EXPECT_EQ(paid[0].room, 2);
  EXPECT_TRUE(game.wp1().popupm == 9 || game.wp1().popupm == 10);
  EXPECT_EQ(game.world().count("qpopup"), 0) << "the notice was closed";
  EXPECT_EQ(game.wp1().onpopup, 0);
  EXPECT_EQ(game.func().roomnumber, 1);
}

TEST(AutoplaySpending, ScrollsToTheBestBuildingTheFloorAllows) {
  UiGame game;
  Autoplayer player;
  Wp1& w = game.wp1();
  w.stage = 450;
  w.weaponlevel = 400;
  w.imiweaponlevel = 5;
  w.head = w.torso = w.pant = 7;
  w.money = 2 * 1900000;
  const std::vector<Payment> paid = play(game, player, 400);
  ASSERT_FALSE(paid.empty());
  EXPECT_EQ(paid[0].amount, 1900000) << "row 5, below the first screen of the list";
  EXPECT_EQ(paid[0].room, 4);
  EXPECT_EQ(w.build[4], 1);
  EXPECT_EQ(w.build[5], 0) << "row 6 needs floor 500";
}

TEST(AutoplaySpending, StaysOnTheMarketWithNothingWorthBuying) {
  UiGame game;
  Autoplayer player{"dismiss a notice", "sell ore", "spend miles"};
  game.wp1().money = 23;  // land only with twice its price in hand
  game.wp1().ml.fill(1);  // and the loot stays unsold
  double rooms = 0;
  for (int i = 0; i < 1300; ++i) {
    player.beforeFrame(game.game());
    game.frame();
    rooms += game.func().roomnumber != 1;
  }
  EXPECT_EQ(rooms, 0);
  EXPECT_EQ(game.wp1().build[0], 0);
}

TEST(AutoplaySpending, WantsFollowTheMilesInHand) {
  Wp1 w;
  EXPECT_FALSE(nextPurchase(w));
  w.money = 100;
  EXPECT_EQ(nextPurchase(w)->button, "weaponbuy");
  w.weaponlevel = 80;  // a level costs 137000-odd miles
  w.money = 3 * 6969;
  EXPECT_EQ(nextPurchase(w)->button, "headbuy");
  w.head = 2;
  EXPECT_EQ(nextPurchase(w)->button, "torsobuy") << "the cheapest piece first";
  w.head = w.torso = w.pant = 7;
  w.money = 45079;
  EXPECT_EQ(nextPurchase(w)->button, "imiweaponbuy");
  w.imiweaponlevel = 5;
  w.stage = 250;
  EXPECT_EQ(nextPurchase(w)->button, "buildingbuy3");
  EXPECT_EQ(nextPurchase(w)->tab, 4);
  w.build[2] = 500;
  EXPECT_EQ(nextPurchase(w)->button, "buildingbuy2") << "a full row is passed over";
}

}  // namespace
}  // namespace delve::testing
