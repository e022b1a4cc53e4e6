// The autoplayer in the mines and with the accessories, through their real buttons only.
#include <gtest/gtest.h>

#include <cmath>
#include <utility>

#include "core/save_file.h"
#include "economy/accessories.h"
#include "robot/autoplayer.h"
#include "ui/ui_game.h"

namespace delve::testing {
namespace {

// What the robot did over a stretch of play: crystals earned and spent, questions it answered.
struct Watch {
  double earned = 0, spent = 0;
  int questions = 0, cancels = 0;
};

Watch play(TestGame& game, Autoplayer& player, int frames) {
  Watch watch;
  bool asked = false;
  for (int i = 0; i < frames; ++i) {
    const double before = game.wp1().crystal;
    player.beforeFrame(game.game());
    game.frame();
    const double change = game.wp1().crystal - before;
    (change > 0 ? watch.earned : watch.spent) += std::abs(change);
    const bool asking = game.world().count("cancelb") > 0;
    if (asked && !asking && change == 0) ++watch.cancels;
    watch.questions += asking && !asked;
    asked = asking;
  }
  return watch;
}

void saveWith(TestGame& game, void (*change)(Wp1&)) {
  Wp1 saved;
  change(saved);
  SaveFile(game.storage()).write(saved);
}

TEST(AutoplayMines, UsesBothReadyKeysOneAfterTheOtherAndGoesBackToTheMarket) {
  UiGame game([](TestGame& g) {
    saveWith(g, [](Wp1& w) {
      w.mine1cool = w.mine2cool = 0;
      w.mine2open = 1;
      w.stage = 250;
    });
  });
  Autoplayer player;
  const Watch watch = play(game, player, 2000);
  EXPECT_GT(game.wp1().mine1cool, 0);
  EXPECT_GT(game.wp1().mine2cool, 0);
  // Used later, the second key has more of its cooldown left: a visit's length and a little more.
  EXPECT_GE(game.wp1().mine2cool - game.wp1().mine1cool, 300);
  EXPECT_LT(game.wp1().mine2cool - game.wp1().mine1cool, 320);
  // About five taps a second over two visits of ten seconds, 3 crystals each on floor 250.
  EXPECT_GE(watch.earned, 2 * 40 * 3);
  EXPECT_EQ(std::fmod(watch.earned, 3), 0);
  EXPECT_EQ(game.func().roomnumber, 1);
}

TEST(AutoplayMines, AFreshGameGoesMiningAsSoonAsTheFirstKeyIsReady) {
  TestGame game;
  Autoplayer player;
  play(game, player, 35990);
  EXPECT_GT(game.wp1().mine1cool, 0);
  const Watch watch = play(game, player, 400);
  EXPECT_GE(game.wp1().mine1cool, 36000 - 400) << "used within ten frames of being ready";
  EXPECT_GE(watch.earned, 40);
  EXPECT_EQ(game.wp1().mine2open, 0);
}

TEST(AutoplayMines, BuysTheSecondKeyOnlyWithAReserve) {
  for (double money : {140000000.0, 160000000.0}) {
    UiGame game([money](TestGame& g) {
      Wp1 saved;
      saved.money = money;
      SaveFile(g.storage()).write(saved);
    });
    Autoplayer player;
    play(game, player, 100);
    const bool buys = money > 150000000;
    EXPECT_EQ(game.wp1().mine2open, buys ? 1 : 0) << money;
    EXPECT_GE(game.wp1().money, buys ? money - 100000000 : money) << money;
    EXPECT_EQ(game.func().roomnumber, 1) << money;
  }
}

TEST(AutoplayAccessories, RerollsWhileCrystalsAllowAndWearsWhatHelps) {
  UiGame game([](TestGame& g) { saveWith(g, [](Wp1& w) { w.crystal = 120; }); });
  Autoplayer player{"dismiss a notice", "tend the accessories", "leave the accessories"};
  const Watch watch = play(game, player, 1500);
  const Wp1& w = game.wp1();
  EXPECT_EQ(watch.spent + w.crystal, 120 + watch.earned);
  EXPECT_GE(watch.spent, 100);
  EXPECT_GT(watch.cancels, 0) << "now and then it changes its mind";
  EXPECT_GT(watch.questions, watch.cancels);
  for (const AccessoryRow& row : kAccessories) {
    EXPECT_LT(w.crystal, rerollCost(w.accessory(row.number).lv)) << "crystals left for " << row.word;
    EXPECT_NE(w.accessory(row.number).op1, 0) << row.word << " was never rerolled";
  }
  // The stat table holds exactly the worn potentials (1 and 2 keep what a failed worn draw left).
  auto expected = Wp1{}.option;
  bool anyWorn = false;
  for (const AccessoryRow& row : kAccessories) {
    const Accessory& a = w.accessory(row.number);
    if (a.worn == 0) continue;
    anyWorn = true;
    expected[static_cast<std::size_t>(a.op1)] += a.index1;
    expected[static_cast<std::size_t>(a.op2)] += a.index2;
  }
  EXPECT_TRUE(anyWorn);
  // Worn are the accessories whose potentials help: more of any stat but the mile gain and the
  // monster's hit points, fewer of these.
  for (const AccessoryRow& row : kAccessories) {
    const Accessory& a = w.accessory(row.number);
    double help = 0;
    for (auto [stat, amount] : {std::pair{a.op1, a.index1}, std::pair{a.op2, a.index2}})
      help += stat == 11 ? -amount : stat >= 3 && stat != 8 ? amount : 0;
    if (help != 0) {
      EXPECT_EQ(a.worn, help > 0 ? 1 : 0) << row.word;
    }
  }
  for (int stat = 3; stat < kStatCount; ++stat) EXPECT_EQ(w.option[stat], expected[stat]) << "stat " << stat;
  EXPECT_EQ(w.onpopup, 0);
  EXPECT_EQ(game.func().roomnumber, 1) << "back at the market";
}

}  // namespace
}  // namespace delve::testing
