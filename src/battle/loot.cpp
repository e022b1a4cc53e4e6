#include "battle/loot.h"

#include <cmath>

#include "battle/hero.h"
#include "core/depths.h"
#include "core/stats.h"

namespace delve {
namespace {

const LootRow& row(std::string_view kind) {
  return *lootRow(kind);
}

void drop(GameContext& context, std::string_view kind) {
  LootItem& item = context.world.create<LootItem>(context, row(kind));
  // Odd-width monsters put the hit point on a half unit: the items still lie on whole x.
  const double dx = context.wp1.damagex;
  item.x = context.platform.random.range(std::ceil(dx - 15), std::floor(dx + 15));
  item.y = 449;
}

// Where a pickup's amount starts to rise: over the middle of the hero's head.
constexpr double kHeroMiddle = 50, kOverHead = 34;

// A chance of 1 in k: a draw from 0 to k - 1 that must come out 0.
bool oneIn(Random& random, double k) {
  return random.range(0, k - 1) == 0;
}

}  // namespace

const LootRow* lootRow(std::string_view kind) {
  for (const LootRow& r : kLootRows)
    if (kind == r.kind) return &r;
  return nullptr;
}

const CascadeBand& cascadeFor(double stage) {
  const CascadeBand* band = &kCascade[0];
  for (const CascadeBand& b : kCascade)
    if (stage >= b.fromFloor) band = &b;
  return *band;
}

std::pair<double, double> tierBounds(int tier, double s, double p) {
  const OreTier& t = kOreTiers[tier];
  const bool above = s >= t.threshold;
  const double f = above ? t.frozenFloor : s;
  double a = std::pow(100.0, 1 + f / 51 / 3) / 5 / t.c;
  double b = std::pow(100.0, 1 + f / 51 / 5) / 5 / t.c;
  if (t.usesDropRate) {
    a = a * p / 100;
    b = b * p / 100;
  }
  a *= above ? t.aAbove : t.aBelow;
  b *= above ? t.bAbove : t.bBelow;
  if (above && t.scalesWithFloor) {
    a = a * s / 100;
    b = b * s / 100;
  }
  return {std::floor(a), std::floor(b)};
}

double rareRollTop(double rareChance) {
  return std::ceil(999 * (1 - rareChance / 100)) + 50;
}

void LootItem::onCreate() {
  sprite = row.kind;
  depth = depths::kLoot;
}

void LootItem::pickUp() {
  Wp1& s = wp1();
  double gained = 0;
  switch (row.type) {
    case LootType::Tier: {
      auto [a, b] = tierBounds(row.tier, s.stage, s.option[stat::kCommonLoot]);
      gained = random().range(a, b);
      s.m[row.tier] += gained;
      break;
    }
    case LootType::Small:
      gained = random().range(1, 3);
      s.m[row.tier] += gained;
      if (row.bonusChance > 0 && oneIn(random(), row.bonusChance)) s.m[row.tier + 1] += 1;
      break;
    case LootType::Rare:
      gained = 1;
      s.m[row.tier] += gained;
      break;
    case LootType::Crystal:
      gained = 1 + std::floor(s.stage / 10);
      s.crystal += gained;
      break;
  }
  // What it gave rises from the hero, over the head.
  const Character* hero = findCharacter(world());
  cue(context(), {CueKind::PickedUp,
                  {row.kind, 0, (hero ? hero->x : x) + kHeroMiddle, (hero ? hero->y : y) - kOverHead},
                  gained,
                  row.tier});
  destroy();
}

void dropLoot(GameContext& context) {
  Wp1& s = context.wp1;
  Random& random = context.platform.random;
  // A draw from 0 to N that must be 0: a chance of 1 in N + 1 that keeps rising with stat 10,
  // where asking for one value near the top of the range would stop the drops from stat 10 = 37 on.
  if (random.range(0, rareRollTop(s.option[stat::kRareLoot])) == 0) {
    drop(context, kinds::rareBooty[7]);
    if (random.range(0, 10) == 5) drop(context, kinds::rareBooty[8]);
  }
  const CascadeBand& band = cascadeFor(s.stage);
  for (int tier = 1; tier <= band.highestTier; ++tier) drop(context, kinds::booty[tier]);
  if (band.smallTier > 0 && oneIn(random, band.smallChance)) drop(context, kinds::smallBooty[band.smallTier]);
  // Crystals come from kills too, one item in a hundred, after the floor's own loot.
  if (oneIn(random, 100)) drop(context, kinds::jem_);
}

}  // namespace delve
