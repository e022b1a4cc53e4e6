// The four potions: which stat each raises while in force, by how much, where its bar and icon
// stand on the HUD, which of func's timers ends it and how its shop row reads. Start-up, the shop,
// the HUD and the rebirth all read this one table.
#pragma once

#include <array>
#include <string_view>

#include "core/kinds.h"
#include "core/stats.h"

namespace delve {

struct PotionRow {
  int stat;      // the stat it raises
  double bonus;  // added while the potion is in force
  double barX;   // the HUD bar's left edge (its top is kPotionBarY); the icon stands there too
  std::string_view barPicture;
  std::string_view icon;  // the icon's kind, also its picture
  int expiryTimer;        // func's frame timer that ends it
  std::string_view title, effectLine;
};

inline constexpr double kPotionBarY = 113;
inline constexpr int kPotionCount = 4;
static_assert(kinds::potionIcon.size() == kPotionCount + 1, "an icon kind for each potion");
inline constexpr int kPotionFrames = 1800;  // one minute
inline constexpr double kPotionPrice = 30;  // crystals

// Potion k is kPotions[k]; slot 0 is unused.
// clang-format off
inline constexpr std::array<PotionRow, kPotionCount + 1> kPotions = {{
    {},
    {.stat = stat::kTotalDamage, .bonus = 10, .barX = 13, .barPicture = "potion1_", .icon = kinds::potionIcon[1], .expiryTimer = 0,
     .title = "도핑 비약", .effectLine = "효과 : 1분동안 총데미지 +10%"},
    {.stat = stat::kCriticalDamage, .bonus = 10, .barX = 71, .barPicture = "potion2_", .icon = kinds::potionIcon[2], .expiryTimer = 1,
     .title = "크리티컬 도핑 비약", .effectLine = "효과 : 1분동안 크리티컬 데미지 +10%"},
    {.stat = stat::kCriticalChance, .bonus = 10, .barX = 129, .barPicture = "potion3_", .icon = kinds::potionIcon[3], .expiryTimer = 2,
     .title = "뽀록 비약", .effectLine = "효과 : 1분동안 크리티컬 확률 +10%"},
    {.stat = stat::kMileGain, .bonus = 15, .barX = 185, .barPicture = "potion4_", .icon = kinds::potionIcon[4], .expiryTimer = 3,
     .title = "행운 비약", .effectLine = "효과 : 1분동안 마일 획득 +15%"},
}};
// clang-format on

}  // namespace delve
