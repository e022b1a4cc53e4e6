// Loot: the drop rolls of a kill and the items that lie on the ground until the walking hero
// touches them. An item's amount is decided at pickup, from the floor and the stats of that moment.
#pragma once

#include <string_view>
#include <utility>

#include "core/game_object.h"
#include "core/kinds.h"

namespace delve {

enum class LootType { Tier, Small, Rare, Crystal };

// One kind of loot item. Small items may add one ore of the next tier with a chance of 1 in
// `bonusChance` (0: never).
struct LootRow {
  std::string_view kind;
  LootType type;
  int tier;
  int bonusChance;
};
inline constexpr LootRow kLootRows[] = {
    {.kind = kinds::booty[1], .type = LootType::Tier, .tier = 1, .bonusChance = 0},
    {.kind = kinds::booty[2], .type = LootType::Tier, .tier = 2, .bonusChance = 0},
    {.kind = kinds::booty[3], .type = LootType::Tier, .tier = 3, .bonusChance = 0},
    {.kind = kinds::booty[4], .type = LootType::Tier, .tier = 4, .bonusChance = 0},
    {.kind = kinds::booty[5], .type = LootType::Tier, .tier = 5, .bonusChance = 0},
    {.kind = kinds::booty[6], .type = LootType::Tier, .tier = 6, .bonusChance = 0},
    {.kind = kinds::booty[7], .type = LootType::Tier, .tier = 7, .bonusChance = 0},
    {.kind = kinds::booty[8], .type = LootType::Tier, .tier = 8, .bonusChance = 0},
    {.kind = kinds::smallBooty[2], .type = LootType::Small, .tier = 2, .bonusChance = 15},
    {.kind = kinds::smallBooty[3], .type = LootType::Small, .tier = 3, .bonusChance = 16},
    {.kind = kinds::smallBooty[4], .type = LootType::Small, .tier = 4, .bonusChance = 21},
    {.kind = kinds::smallBooty[5], .type = LootType::Small, .tier = 5, .bonusChance = 26},
    {.kind = kinds::smallBooty[6], .type = LootType::Small, .tier = 6, .bonusChance = 28},
    {.kind = kinds::smallBooty[7], .type = LootType::Small, .tier = 7, .bonusChance = 36},
    {.kind = kinds::smallBooty[8], .type = LootType::Small, .tier = 8, .bonusChance = 0},
    {.kind = kinds::rareBooty[7], .type = LootType::Rare, .tier = 7, .bonusChance = 0},
    {.kind = kinds::rareBooty[8], .type = LootType::Rare, .tier = 8, .bonusChance = 0},
    {.kind = kinds::jem_, .type = LootType::Crystal, .tier = 0, .bonusChance = 0},
};
const LootRow* lootRow(std::string_view kind);

// The amount formula of one ore tier's item. Below `threshold` the floor drives both exponents;
// from it on they are frozen at `frozenFloor`.
struct OreTier {
  double c;  // the ore's unit price
  double threshold, frozenFloor;
  double aBelow, aAbove, bBelow, bAbove;
  bool scalesWithFloor;  // × s/100 at or above the threshold
  bool usesDropRate;     // × stat 9 / 100
};
// clang-format off
inline constexpr OreTier kOreTiers[9] = {
    {},
    {.c = 2, .threshold = 100, .frozenFloor = 100, .aBelow = 0.6, .aAbove = 0.6, .bBelow = 1, .bAbove = 1,
     .scalesWithFloor = true, .usesDropRate = true},
    {.c = 15, .threshold = 210, .frozenFloor = 220, .aBelow = 0.6, .aAbove = 1, .bBelow = 1.5, .bAbove = 1.5,
     .scalesWithFloor = true, .usesDropRate = true},
    {.c = 150, .threshold = 330, .frozenFloor = 340, .aBelow = 0.6, .aAbove = 0.6, .bBelow = 1, .bAbove = 1,
     .scalesWithFloor = true, .usesDropRate = true},
    {.c = 3000, .threshold = 450, .frozenFloor = 460, .aBelow = 0.6, .aAbove = 0.6, .bBelow = 1, .bAbove = 1,
     .scalesWithFloor = false, .usesDropRate = true},
    {.c = 60000, .threshold = 570, .frozenFloor = 580, .aBelow = 0.6, .aAbove = 0.6, .bBelow = 1, .bAbove = 1,
     .scalesWithFloor = false, .usesDropRate = true},
    {.c = 2000000, .threshold = 690, .frozenFloor = 700, .aBelow = 0.5, .aAbove = 0.5, .bBelow = 1, .bAbove = 1,
     .scalesWithFloor = false, .usesDropRate = true},
    {.c = 100000000, .threshold = 810, .frozenFloor = 810, .aBelow = 0.5, .aAbove = 0.5, .bBelow = 1, .bAbove = 1,
     .scalesWithFloor = false, .usesDropRate = false},
    {.c = 10000000000.0, .threshold = 930, .frozenFloor = 930, .aBelow = 0.5, .aAbove = 0.5, .bBelow = 1, .bAbove = 1,
     .scalesWithFloor = false, .usesDropRate = false},
};
// clang-format on

// What a kill drops by floor: tier items 1..highestTier, then one roll of 1 in smallChance for the
// small item of smallTier (0: none).
struct CascadeBand {
  double fromFloor;
  int highestTier;
  int smallTier;
  int smallChance;
};
inline constexpr CascadeBand kCascade[] = {
    {.fromFloor = 1, .highestTier = 1, .smallTier = 2, .smallChance = 5},
    {.fromFloor = 120, .highestTier = 2, .smallTier = 3, .smallChance = 5},
    {.fromFloor = 240, .highestTier = 3, .smallTier = 4, .smallChance = 6},
    {.fromFloor = 360, .highestTier = 4, .smallTier = 5, .smallChance = 7},
    {.fromFloor = 480, .highestTier = 5, .smallTier = 6, .smallChance = 8},
    {.fromFloor = 600, .highestTier = 6, .smallTier = 7, .smallChance = 9},
    {.fromFloor = 720, .highestTier = 7, .smallTier = 8, .smallChance = 11},
    {.fromFloor = 840, .highestTier = 8, .smallTier = 0, .smallChance = 0},
};
const CascadeBand& cascadeFor(double stage);

// The two bounds A and B of a tier item's amount on floor `stage` with stat 9 (they may come reversed).
std::pair<double, double> tierBounds(int tier, double stage, double dropRate);
// N of the rare roll: a draw from 0 to N must come out 0.
double rareRollTop(double rareChance);

// A loot item on the ground.
class LootItem : public GameObject {
 public:
  LootItem(GameContext& c, const LootRow& r) : GameObject(c, r.kind), row(r) {}
  void onCreate() override;
  // The hero touched it: add its amount and go.
  void pickUp();

  const LootRow& row;
};

// The drop rolls of one kill, around the hit point.
void dropLoot(GameContext& context);

}  // namespace delve
