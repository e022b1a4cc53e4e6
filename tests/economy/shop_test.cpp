// The shop on panel 5: the social rewards and the potions, bought through their buttons.
#include "economy/shop.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/depths.h"
#include "core/formulas.h"
#include "core/potions.h"
#include "core/save_file.h"
#include "core/scramble.h"
#include "core/sounds.h"
#include "shop_game.h"

namespace delve::testing {
namespace {

using namespace screen;

// Each test starts its own game through ShopGame, buys by tapping a row's real button, and then
// checks the outcome in the saved fields, the world's objects, the sounds played and the drawn
// rows. The fields change as soon as the tap is done, but the row texts come from the last drawn
// frame, so a frame is run between a purchase and reading its row. The sound log is cleared just
// before a tap whose sounds are counted. Timed effects are measured from the frame on which the
// tap ended.
TEST(Shop, EveryRowStandsOneHundredFiftyBelowTheLast) {
  ShopGame game;
  ASSERT_EQ(game.shopY(), 540);
  for (int row = 1; row <= kShopRowCount; ++row) {
    Object* button = game.world().find(kinds::shop[row]);
    ASSERT_NE(button, nullptr) << row;
    EXPECT_EQ(button->x, 573) << row;
    // Row 3, for example, has its button at 540 + 300 + 22 = 862.
    EXPECT_EQ(button->y, 540 + 150 * (row - 1) + 22) << row;
  }
  game.frame();
  const DrawnText* title = game.rowTitle(1);
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->text, "좋아요");
  EXPECT_EQ(title->font, "font1");
  EXPECT_EQ(game.rowLine(1, 0)->font, "font0");
  EXPECT_EQ(game.rowLineText(1, 0), "가격 : Tesmira페이지 좋아요 누르기");
  EXPECT_EQ(game.rowLineText(2, 1), "효과 : 총 데미지 +10%");
  EXPECT_EQ(game.rowLineText(3, 2), "구매 가능");
  EXPECT_EQ(game.rowTitle(4)->text, "도핑 비약");
  EXPECT_EQ(game.rowLineText(4, 0), "가격 : 30크리스탈");
  EXPECT_EQ(game.rowLineText(4, 2), "구매시 바로 적용");

  // At the bottom of its range the last pet shows whole above the tab bar.
  game.dragAndRest(360, 1170, 610);
  game.dragAndRest(360, 1170, 610);
  // Each drag carries the list 560 up, from 540 to -20 and then -580. The third would reach -1140
  // and is held at the end of the range, -808.
  game.dragAndRest(360, 1170, 610);
  ASSERT_EQ(game.shopY(), -808);
  EXPECT_EQ(game.rowTitle(13)->text, "판다를 판다 0/10단계");
  EXPECT_EQ(game.rowLineText(10, 0), "가격 : 180크리스탈");
  EXPECT_EQ(game.rowLineText(13, 2), "900층 이상에서 구매 가능");
  EXPECT_EQ(game.world().find(kinds::shop[13])->hitArea()->h, 100);
  // The list ends on its last row: no empty row's card below the pets.
  double lowestCard = -1;
  // Keeps the largest y among the row cards, which is the lowest card on the screen. One card too
  // many would push it below the last row's top.
  for (const DrawnSprite& s : game.drawn().sprites())
    if (s.name == "row_back") lowestCard = std::max(lowestCard, s.y);
  EXPECT_EQ(lowestCard, -808 + shopRowTop(kShopRowCount));

  // Closing the panel removes its fifteen objects and remembers where it stood.
  game.switchTab(1);
  for (int row = 1; row <= kShopRowCount; ++row) EXPECT_EQ(game.world().count(kinds::shop[row]), 0) << row;
  EXPECT_EQ(game.world().count(kinds::panelDraw[5]), 0);
  game.switchTab(5);
  // The reopened panel comes back at -808, not at the 540 where a new game starts it.
  EXPECT_EQ(game.shopY(), -808);
}

// One reward and what its first tap must leave behind. `raised` is the stat's value afterwards,
// not the amount added, and a null `page` means that no page is opened.
struct RewardCase {
  int row;
  double Wp1::*flag;
  int stat;
  double raised;
  const char* page;
  // Differs by row: the first reward is expected to be silent, the other two play the purchase
  // sound once.
  int cashPlays;
  // Only row 2 moves the damage, because it raises stat 4, the percentage in the attack value: 10
  // * 110 / 100 = 11.
  double damage1;
};

TEST(Shop, EachRewardIsTakenOnceAndTheSecondTapOnlyPlaysCancel) {
  for (const RewardCase c : {
           RewardCase{1, &Wp1::facebook, 8, 110, settings::kMakerPageUrl, 0, 10},
           RewardCase{2, &Wp1::playstore, 4, 110, settings::kStorePageUrl, 1, 11},
           RewardCase{3, &Wp1::friendcc, 7, 35, nullptr, 1, 10},
       }) {
    ShopGame game;
    game.audio().clear();
    game.tapRow(c.row);
    EXPECT_EQ(game.wp1().*c.flag, 1) << c.row;
    EXPECT_EQ(game.wp1().option[c.stat], c.raised) << c.row;
    EXPECT_EQ(game.wp1().damage1, c.damage1) << c.row;
    EXPECT_TRUE(game.saveRequested()) << c.row;
    EXPECT_EQ(game.browser().opened, c.page ? std::vector<std::string>{c.page} : std::vector<std::string>{})
        << c.row;
    EXPECT_EQ(game.audio().plays(sounds::kCash1), c.cashPlays) << c.row;
    EXPECT_EQ(game.audio().plays(sounds::kCancel), 0) << c.row;
    game.frame();
    EXPECT_EQ(game.rowLineText(c.row, 2), "구매 완료") << c.row;

    // A copy taken after the first tap, so that the second one can be shown to leave the stats
    // alone.
    const Wp1 taken = game.wp1();
    game.audio().clear();
    game.tapRow(c.row);
    EXPECT_EQ(game.audio().plays(sounds::kCancel), 1) << c.row;
    EXPECT_EQ(game.audio().plays(sounds::kCash1), 0) << c.row;
    // The list of opened pages is not cleared between the taps, so it must still hold just the
    // first tap's page.
    EXPECT_EQ(game.browser().opened.size(), c.page ? 1u : 0u) << "no second page, row " << c.row;
    // The first tap's save timer has run out in the frames since, so a request seen here could
    // only come from the second tap.
    EXPECT_FALSE(game.saveRequested()) << c.row;
    EXPECT_EQ(game.wp1().option, taken.option) << c.row;
    EXPECT_EQ(game.world().count(kinds::qpopup), 0) << c.row;
  }
}

TEST(Shop, ARewardIsTakenWithThePageOpenedAndTheFileWrittenOnTheNextFrame) {
  ShopGame game;
  game.tapRow(1);
  game.frame();
  ASSERT_TRUE(game.storage().files().count(SaveFile::kFileName));
  Wp1 loaded;
  // Loaded into a new state, so the values checked below can only have come from the written file.
  SaveFile(game.storage()).load(loaded);
  EXPECT_EQ(loaded.facebook, 1);
  EXPECT_EQ(loaded.option[8], 110);
}

// A potion costs the 30 crystals that its row shows; one crystal less is refused with `cancel` alone.
TEST(Shop, APotionTakesTheThirtyCrystalsItsRowShows) {
  for (int k = 1; k <= kPotionCount; ++k) {
    // The two amounts sit on either side of the price: 29 must be refused and left whole, 30 must
    // be accepted and leave 0.
    for (double crystals : {29.0, 30.0}) {
      ShopGame game;
      game.wp1().crystal = crystals;
      const Wp1 before = game.wp1();
      game.audio().clear();
      // Potions count from 1 and their rows follow one another, so potion 2 is on row 5.
      game.tapRow(kFirstPotionRow + k - 1);
      const bool bought = crystals >= 30;
      const PotionRow& row = kPotions[k];
      EXPECT_EQ(game.wp1().crystal, bought ? 0 : 29) << "potion " << k;
      EXPECT_EQ(game.wp1().potion[k], bought ? 1 : 0) << "potion " << k;
      // Compared with the copy from before the tap, since the bonus is added to whatever the stat
      // already was.
      EXPECT_EQ(game.wp1().option[row.stat], before.option[row.stat] + (bought ? row.bonus : 0)) << k;
      EXPECT_EQ(game.audio().plays(bought ? sounds::kCash1 : sounds::kCancel), 1) << k;
      EXPECT_EQ(game.audio().plays(bought ? sounds::kCancel : sounds::kCash1), 0) << k;
      EXPECT_EQ(game.world().count(kinds::qpopup), 0) << "no notice, potion " << k;
      EXPECT_EQ(game.world().count(row.icon), bought ? 1 : 0) << k;
      // Unlike a reward, a potion asks for no save, whether it was bought or refused.
      EXPECT_FALSE(game.saveRequested()) << k;
      game.frame();
      EXPECT_EQ(game.rowLineText(kFirstPotionRow + k - 1, 0), "가격 : 30크리스탈") << k;
      EXPECT_EQ(game.rowLineText(kFirstPotionRow + k - 1, 2), bought ? "적용중" : "구매시 바로 적용") << k;
    }
  }
}

TEST(Shop, APotionBoughtShowsItsIconBeneathItsBarAndCannotBeBoughtAgain) {
  ShopGame game;
  game.wp1().crystal = 100;
  game.tapRow(5);
  const Object* icon = game.world().find(kinds::potionIcon[2]);
  ASSERT_NE(icon, nullptr);
  EXPECT_EQ(icon->x, 71);
  EXPECT_EQ(icon->y, 113);
  // A greater depth is drawn earlier and so lies underneath.
  EXPECT_GT(icon->depth, depths::kBattleState) << "the bar is drawn over the icon";
  EXPECT_EQ(game.wp1().potiontime[2], 1799) << "1800 at the purchase, then the frame's clock";
  EXPECT_EQ(game.wp1().option[3], 150);
  EXPECT_TRUE(game.world().find(kinds::func)->timerSet(kPotions[2].expiryTimer));
  game.frame();
  int iconAt = -1, barAt = -1;
  for (std::size_t i = 0; i < game.drawn().sprites().size(); ++i) {
    if (game.drawn().sprites()[i].name == "potion2t") iconAt = int(i);
    if (game.drawn().sprites()[i].name == "potion2_") barAt = int(i);
  }
  // Both indexes start at -1 for "not drawn". Without this check a missing icon would still let
  // the comparison below pass.
  ASSERT_GE(iconAt, 0);
  EXPECT_GT(barAt, iconAt);

  game.audio().clear();
  game.tapRow(5);
  EXPECT_EQ(game.audio().plays(sounds::kCancel), 1);
  // 100 less one price of 30: the refused second tap took nothing.
  EXPECT_EQ(game.wp1().crystal, 70);
  EXPECT_EQ(game.wp1().option[3], 150) << "a running potion is not extended";
  EXPECT_EQ(game.world().count(kinds::potionIcon[2]), 1);
}

// The expiry takes off exactly what the purchase put on, and the damage falls back with potion 1.
TEST(Shop, APotionRunOutLeavesTheStatsAndTheDamageExactlyAsTheyWere) {
  for (int k = 1; k <= kPotionCount; ++k) {
    ShopGame game;
    game.wp1().crystal = 30;
    // Stats away from their defaults, with fractions, so that an expiry which reset a stat instead
    // of subtracting its bonus would be caught, as would a rounding difference.
    game.wp1().option[4] = 137;
    game.wp1().option[6] = 3.3;
    game.wp1().weapondamage = 12.7;
    // The fields above were set directly, so the damage has to be worked out again before it can
    // serve as the value to return to.
    game.wp1().damage1 = attackValue(game.wp1());
    const Wp1 before = game.wp1();
    game.tapRow(kFirstPotionRow + k - 1);
    const std::int64_t bought = game.game().lastFrame();
    // Potion 1 adds 10 to stat 4, so the damage goes from 16 * 137 / 100 = 21.92 to 16 * 147 / 100
    // = 23.52. The other potions leave it alone.
    EXPECT_EQ(game.wp1().damage1, k == 1 ? (12.7 + 3.3) * 147 / 100 : before.damage1) << k;
    // Stops on the last frame on which the potion still runs. The next one, 1800 after the
    // purchase, ends it.
    game.runThrough(bought + 1799);
    EXPECT_EQ(game.wp1().potion[k], 1) << k;
    game.frame();
    EXPECT_EQ(game.wp1().potion[k], 0) << k;
    EXPECT_EQ(game.wp1().option, before.option) << k;
    EXPECT_EQ(game.wp1().damage1, before.damage1) << k;
    EXPECT_EQ(game.wp1().potiontime[k], 0) << k;
    EXPECT_EQ(game.world().count(kinds::potionIcon[k]), 0) << k;
    // A further frame, so that the picture examined was drawn wholly after the expiry.
    game.frame();
    EXPECT_EQ(game.drawn().findSprite(kPotions[k].barPicture), nullptr) << k;
    EXPECT_EQ(game.rowLineText(kFirstPotionRow + k - 1, 2), "구매시 바로 적용") << k;
  }
}

TEST(Shop, PotionTwoRaisesCriticalDamageFrom140To150ForAMinute) {
  ShopGame game;
  game.wp1().crystal = 30;
  game.tapRow(5);
  EXPECT_EQ(game.wp1().option[3], 150);
  // With the purchase on frame F this reaches F + 1799, still inside the minute, and the single
  // frame after it ends the potion.
  game.runFrames(1799);
  EXPECT_EQ(game.wp1().option[3], 150);
  game.frame();
  EXPECT_EQ(game.wp1().option[3], 140);
}

TEST(Shop, FourPotionsBoughtAtDifferentFramesEachEndAMinuteAfterTheirOwnPurchase) {
  ShopGame game;
  game.wp1().crystal = 120;
  std::array<std::int64_t, kPotionCount + 1> endsAt{};
  // Bought out of numerical order and at uneven distances (291, 97, 388 and 194 frames, besides
  // those of the taps), so that a clock shared between potions or mixed up among them would show.
  for (int k : {3, 1, 4, 2}) {
    game.tapRow(kFirstPotionRow + k - 1);
    endsAt[k] = game.game().lastFrame() + kPotionFrames;
    game.runFrames(97 * k);
  }
  // Nothing left of 120 means that all four purchases went through, without which the end frames
  // would be meaningless.
  ASSERT_EQ(game.wp1().crystal, 0);
  // Entry 0 stands for no potion and stays 0, so it cannot be the latest end.
  const std::int64_t last = *std::max_element(endsAt.begin(), endsAt.end());
  while (game.game().lastFrame() < last + 2) {
    game.frame();
    const std::int64_t now = game.game().lastFrame();
    for (int k = 1; k <= kPotionCount; ++k)
      ASSERT_EQ(game.wp1().potion[k], now < endsAt[k] ? 1 : 0) << "potion " << k << " at frame " << now;
  }
  // The bonuses overlapped and came off one at a time, and the table is still exactly the starting
  // one.
  EXPECT_EQ(game.wp1().option, Wp1{}.option);
}

// What the rebirth calls: running potions end where they stand and nothing comes off the rebuilt
// table later; a potion bought afterwards runs its own full minute.
TEST(Shop, PotionsEndedAtARebirthTakeNothingBackLater) {
  ShopGame game;
  // Enough for three purchases: two before the rebirth and one after it.
  game.wp1().crystal = 90;
  game.tapRow(4);
  game.tapRow(6);
  game.runFrames(600);
  endPotionsAtRebirth(game.game().context());
  // The new table holds no potion bonus, so an expiry still pending from before would subtract
  // from it and leave a stat too low.
  game.wp1().option = Wp1{}.option;  // the rebirth's rebuilt table
  EXPECT_EQ(game.wp1().potion, (std::array<double, 5>{}));
  EXPECT_EQ(game.wp1().potiontime, (std::array<double, 5>{}));
  EXPECT_EQ(game.world().count(kinds::potionIcon[1]) + game.world().count(kinds::potionIcon[3]), 0);
  for (int k = 1; k <= kPotionCount; ++k)
    EXPECT_FALSE(game.world().find(kinds::func)->timerSet(kPotions[k].expiryTimer)) << k;

  game.tapRow(4);
  const std::int64_t bought = game.game().lastFrame();
  game.runThrough(bought + 1799);
  // The first purchase's timer, had it survived, would have fired well before this frame and taken
  // the 10 off again.
  EXPECT_EQ(game.wp1().option[4], 110) << "the first potion's old minute does not cut the new one short";
  game.frame();
  EXPECT_EQ(game.wp1().option, Wp1{}.option);
}

// A save edited by hand may hold any pet level and any flag. They are loaded as they stand and
// only ever compared, so every row still reads as one of its states and no tap reaches outside a
// table: a level above 0 owns a follower, a flag other than 0 counts as taken or running.
TEST(Shop, PetLevelsAndFlagsOfADamagedSaveAreOnlyCompared) {
  ShopGame game([](TestGame& t) {
    const std::string text =
        "[w]\nw2=3\nw3=-1\nw6=1000000\nw10=1000000000\nw88=-3\nw89=0.5\nw90=11\n"
        "w97=2\nw98=-1\nw99=1e300\nw100=0.5\nw106=1e300\nw107=-1e300\nw108=7.5\n";
    // Goes in through the storage before the game starts, scrambled as a save file is, so the
    // values pass through the real load.
    t.storage().replace(SaveFile::kFileName, scramble(Bytes(text.begin(), text.end())), Durability::Durable);
  });
  EXPECT_EQ(game.wp1().potion, (std::array<double, 5>{0, 2, -1, 1e300, 0.5}));
  EXPECT_EQ(game.wp1().option, Wp1{}.option) << "only a potion saved as 1 was in force";
  for (int pet = 1; pet <= 6; ++pet)
    EXPECT_EQ(game.world().count(kinds::pet[pet]), game.wp1().petlv[pet] > 0 ? 1 : 0) << "pet " << pet;

  game.frame();
  EXPECT_EQ(game.rowLineText(1, 2), "구매 완료");
  EXPECT_EQ(game.rowLineText(2, 2), "구매 완료");
  EXPECT_EQ(game.rowLineText(4, 2), "적용중");
  for (int row = 1; row <= kShopRowCount; ++row) {
    // Queued before each tap, and whatever the row did not use is dropped afterwards, so no roll
    // is carried over to the next row.
    game.random().queue({0, 99, 50});  // the evolution roll, if the row is a pet's and rolls
    game.audio().clear();
    game.tapRow(row);
    game.random().dropQueued();
    // An open notice is closed first, so that the next row's tap starts without it.
    if (game.world().count(kinds::qpopup) == 1) game.closeNotice();
    // Taken rewards, running potions and pets at or past the top refuse.
    const bool refused = row <= 2 || (row >= kFirstPotionRow && row < kFirstPetRow) || row == 10 || row == 11;
    EXPECT_EQ(game.audio().plays(sounds::kCancel), refused ? 1 : 0) << "row " << row;
  }
  EXPECT_EQ(game.wp1().friendcc, 1);
  EXPECT_EQ(game.wp1().potion, (std::array<double, 5>{0, 2, -1, 1e300, 0.5}));
  // An evolution adds one to the level as loaded: -3 becomes -2, and in the same way 7.5 becomes
  // the 8.5 shown below.
  EXPECT_EQ(game.wp1().petlv[1], -2) << "below 10 and not 0: an evolution";
  EXPECT_EQ(game.wp1().petlv[3], 11) << "at or past the top: the maximum";
  game.frame();
  EXPECT_EQ(game.rowTitle(13)->text, "판다를 판다 8.5/10단계");
  EXPECT_EQ(game.rowLineText(13, 1), "판다의 버프로 추가공격 확률 +13%");
  EXPECT_EQ(game.rowLineText(11, 0), "진화 완료!");
}

}  // namespace
}  // namespace delve::testing
