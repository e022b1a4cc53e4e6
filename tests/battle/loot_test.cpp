#include "battle/loot.h"

#include <cmath>
#include <map>
#include <vector>

#include "battle/floor.h"
#include "battle_fixture.h"

namespace delve::testing {
namespace {

struct BoundsCase {
  int tier;
  double floor;
  double a, b;
};

// The amounts a tier item is worth at p = 100: first floor, one below the threshold, at it, beyond.
TEST(TierBoundsTest, TellingValuesAtFullDropRate) {
  const BoundsCase cases[] = {
      {1, 1, 6, 10},     {1, 99, 118, 59},   {1, 100, 121, 60},   {1, 1000, 1217, 608},
      {2, 120, 29, 17},  {2, 209, 431, 87},  {2, 210, 2103, 223}, {2, 1000, 10017, 1062},
      {3, 240, 109, 10}, {3, 329, 1598, 50}, {3, 330, 7345, 204}, {3, 1000, 22260, 618},
      {4, 360, 203, 4},  {4, 449, 2960, 22}, {4, 450, 4122, 27},  {4, 1000, 4122, 27},
      {5, 480, 376, 1},  {5, 569, 5481, 9},  {5, 570, 7633, 11},  {5, 1000, 7633, 11},
      {6, 600, 348, 0},  {6, 689, 5075, 2},  {6, 690, 7068, 3},   {6, 1000, 7068, 3},
      {7, 720, 258, 0},  {7, 809, 3759, 0},  {7, 810, 3874, 0},   {7, 1000, 3874, 0},
      {8, 840, 95, 0},   {8, 929, 1392, 0},  {8, 930, 1435, 0},   {8, 2000, 1435, 0},
  };
  for (const BoundsCase& c : cases) {
    auto [a, b] = tierBounds(c.tier, c.floor, 100);
    EXPECT_EQ(a, c.a) << "tier " << c.tier << " floor " << c.floor;
    EXPECT_EQ(b, c.b) << "tier " << c.tier << " floor " << c.floor;
  }
}

TEST(TierBoundsTest, DropRateDoublesTiersOneToSixBeforeRoundingButNotSevenAndEight) {
  const BoundsCase cases[] = {
      {1, 1, 12, 20}, {1, 99, 236, 119}, {6, 600, 696, 1}, {7, 720, 258, 0}, {8, 930, 1435, 0},
  };
  for (const BoundsCase& c : cases) {
    auto [a, b] = tierBounds(c.tier, c.floor, 200);
    EXPECT_EQ(a, c.a) << "tier " << c.tier << " floor " << c.floor;
    EXPECT_EQ(b, c.b) << "tier " << c.tier << " floor " << c.floor;
  }
}

TEST(RareRollTest, RangeShrinksWithStat10) {
  struct Case {
    double stat10, top;
  };
  for (Case c : {Case{0, 1049}, Case{10, 950}, Case{36, 690}, Case{-80, 1849}, Case{100, 50}})
    EXPECT_EQ(rareRollTop(c.stat10), c.top) << "stat 10 " << c.stat10;
}

TEST(LootTableTest, EveryKindHasAPictureAndSmallItemsRaiseTheNextTier) {
  for (const LootRow& row : kLootRows) {
    EXPECT_NE(shippedCatalogue().sprite(row.kind), nullptr) << row.kind;
    if (row.type == LootType::Small && row.bonusChance > 0) {
      EXPECT_LT(row.tier, 8) << row.kind;
    }
  }
  for (const CascadeBand& band : kCascade)
    if (band.smallTier > 0) {
      EXPECT_EQ(band.smallTier, band.highestTier + 1) << "from floor " << band.fromFloor;
    }
}

using Draw = ScriptedRandom::Draw;

// The drop's draws on floor 1 with the default monster (hit point at x 499): the rare roll, an
// item's place, the small item's chance, the crystal's chance.
Draw rareRoll(double value) {
  return {0, 1049, value};
}
Draw placeAt(double x) {
  return {484, 514, x};
}
Draw smallChance(double value, double top = 4) {
  return {0, top, value};
}
Draw crystalChance(double value) {
  return {0, 99, value};
}

class DropTest : public BattleTest {
 protected:
  // Runs the drop rolls on a floor with the draws queued, and counts what lay on the ground
  // afterwards.
  std::map<std::string, int> dropOn(double floor, std::initializer_list<Draw> draws) {
    game.runThrough(100);
    game.wp1().stage = floor;
    game.random().clearDraws();
    game.random().queue(draws);
    dropLoot(game.game().context());
    EXPECT_TRUE(game.random().empty()) << "the drop asked for fewer draws than queued";
    std::map<std::string, int> out;
    for (LootItem* item : game.world().all<LootItem>()) out[item->kind()] += 1;
    return out;
  }
};

TEST_F(DropTest, FloorOneAlwaysDropsOneTierItemAtTheGroundLineNearTheHitPoint) {
  // A rare miss, booty_1 at its leftmost place, then a miss of 1 in 5 for the small item and of 1
  // in 100 for a crystal item.
  auto items = dropOn(1, {rareRoll(7), placeAt(484), smallChance(1), crystalChance(1)});
  EXPECT_EQ(items, (std::map<std::string, int>{{"booty_1", 1}}));
  LootItem* item = game.world().all<LootItem>().front();
  EXPECT_EQ(item->x, 484);
  EXPECT_EQ(item->y, 449);
  EXPECT_EQ(game.random().draws().size(), 4u);
}

// A monster of odd width puts the hit point on a half unit; the items still lie on whole x.
TEST_F(DropTest, ItemsLieOnWholeXAtMost15FromAHalfUnitHitPoint) {
  game.runThrough(100);
  game.wp1().monsternum = 15;  // 115 wide
  setHitPoint(game.game().context());
  ASSERT_EQ(game.wp1().damagex, 491.5);
  for (double x : {477.0, 506.0}) {
    game.world().destroyAll<LootItem>();
    dropOn(1, {rareRoll(7), {477, 506, x}, smallChance(1), crystalChance(1)});
    EXPECT_EQ(game.world().all<LootItem>().front()->x, x);
  }
}

TEST_F(DropTest, RareRollMustComeOutZeroAndMayBringTheEighthTier) {
  const Draw noEighth{0, 10, 4}, eighth{0, 10, 5};
  auto alone =
      dropOn(1, {rareRoll(0), placeAt(487), noEighth, placeAt(484), smallChance(1), crystalChance(1)});
  EXPECT_EQ(alone, (std::map<std::string, int>{{"booty_7__", 1}, {"booty_1", 1}}));
  game.world().destroyAll<LootItem>();
  auto both = dropOn(
      1, {rareRoll(0), placeAt(487), eighth, placeAt(497), placeAt(484), smallChance(1), crystalChance(1)});
  EXPECT_EQ(both, (std::map<std::string, int>{{"booty_7__", 1}, {"booty_8__", 1}, {"booty_1", 1}}));
  game.world().destroyAll<LootItem>();
  auto miss = dropOn(1, {rareRoll(686), placeAt(484), smallChance(1), crystalChance(1)});
  EXPECT_EQ(miss, (std::map<std::string, int>{{"booty_1", 1}}));
}

TEST_F(DropTest, FloorCascade) {
  struct Case {
    double floor;
    int tiers;
    const char* small;
    double smallTop;
  };
  const Case cases[] = {{119, 1, "booty_2_", 4}, {120, 2, "booty_3_", 4}, {359, 3, "booty_4_", 5},
                        {479, 4, "booty_5_", 6}, {599, 5, "booty_6_", 7}, {719, 6, "booty_7_", 8},
                        {839, 7, "booty_8_", 10}};
  for (const Case& c : cases) {
    game.world().destroyAll<LootItem>();
    // A rare miss, a place for each tier item, a small hit of 1 in smallTop + 1 and its place, a
    // crystal miss.
    game.runThrough(100);
    game.wp1().stage = c.floor;
    game.random().clearDraws();
    game.random().queue(rareRoll(9));
    for (int i = 0; i < c.tiers; ++i) game.random().queue(placeAt(484));
    game.random().queue({smallChance(0, c.smallTop), placeAt(514), crystalChance(1)});
    dropLoot(game.game().context());
    std::map<std::string, int> items;
    for (LootItem* item : game.world().all<LootItem>()) items[item->kind()] += 1;
    std::map<std::string, int> expected{{c.small, 1}};
    for (int t = 1; t <= c.tiers; ++t) expected["booty_" + std::to_string(t)] = 1;
    EXPECT_EQ(items, expected) << "floor " << c.floor;
  }
}

TEST_F(DropTest, From840OnEveryTierDropsAndNoSmallItem) {
  // Straight from the eight places to the crystal roll, which hits.
  auto items = dropOn(840, {rareRoll(9), placeAt(484), placeAt(485), placeAt(486), placeAt(487), placeAt(488),
                            placeAt(489), placeAt(490), placeAt(491), crystalChance(0), placeAt(499)});
  std::map<std::string, int> expected;
  for (int t = 1; t <= 8; ++t) expected["booty_" + std::to_string(t)] = 1;
  expected["jem_"] = 1;
  EXPECT_EQ(items, expected);
}

struct PickupCase {
  const char* kind;
  double floor;
  std::vector<Draw> draws;
  int tier;       // ore that grows (0: crystals)
  double amount;  // by how much
  int bonusTier;  // 0: none
};

// Picks up one item of the kind on the floor with the draws queued; the item is gone afterwards.
void pickUp(TestGame& game, const PickupCase& c) {
  game.runThrough(100);
  game.wp1().stage = c.floor;
  LootItem& item = game.world().create<LootItem>(game.game().context(), *lootRow(c.kind));
  game.random().clearDraws();
  for (const Draw& d : c.draws) game.random().queue(d);
  item.pickUp();
  game.frame();
  EXPECT_EQ(game.world().count(c.kind), 0) << c.kind;
  EXPECT_TRUE(game.random().empty()) << c.kind << ": fewer draws than queued";
}

using PickupTest = BattleTest;

TEST(SmallItemPickupTest, SmallRareAndCrystalItems) {
  // A small item is worth 1 to 3 and may bring one of the next tier: 1 in 15, or 1 in 36 for booty_7_.
  const PickupCase cases[] = {
      {"booty_2_", 1, {{1, 3, 3}, {0, 14, 1}}, 2, 3, 0},
      {"booty_2_", 1, {{1, 3, 1}, {0, 14, 0}}, 2, 1, 3},
      {"booty_7_", 700, {{1, 3, 2}, {0, 35, 0}}, 7, 2, 8},
      {"booty_8_", 900, {{1, 3, 2}}, 8, 2, 0},
      {"booty_7__", 1, {}, 7, 1, 0},
      {"booty_8__", 1, {}, 8, 1, 0},
      {"jem_", 9, {}, 0, 1, 0},
      {"jem_", 25, {}, 0, 3, 0},
  };
  for (const PickupCase& c : cases) {
    TestGame game;
    pickUp(game, c);
    const Wp1& s = game.wp1();
    const double got = c.tier == 0 ? s.crystal : s.m[c.tier];
    EXPECT_EQ(got, c.amount) << c.kind << " floor " << c.floor;
    if (c.bonusTier > 0) {
      EXPECT_EQ(s.m[c.bonusTier], 1) << c.kind;
    }
  }
}

TEST_F(PickupTest, TierItemRollsBetweenTheBoundsOfTheFloorAtPickup) {
  pickUp(game, {"booty_1", 99, {{118, 59, 80}}, 1, 80, 0});
  EXPECT_EQ(game.wp1().m[1], 80);
}

TEST_F(PickupTest, WalkingHeroCollectsEveryItemOfAKill) {
  game.runThrough(100);
  game.wp1().stage = 840;
  game.wp1().movement = 2;
  game.random().queue(rareRoll(9));
  dropLoot(game.game().context());
  ASSERT_GE(game.world().all<LootItem>().size(), 8u);
  for (HeroLayer* l : game.world().all<HeroLayer>()) l->x = 366, l->speed = 6;
  runUntil([&] { return game.world().all<LootItem>().empty(); }, 60);
  for (int t = 1; t <= 6; ++t) EXPECT_GT(game.wp1().m[t], 0) << "tier " << t;
}

}  // namespace
}  // namespace delve::testing
