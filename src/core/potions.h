// The four potions: which stat each raises while in force, by how much, and where its bar stands on
// the HUD. Start-up, the shop, the HUD and the rebirth all read this one table.
#pragma once

#include <array>
#include <string_view>

namespace delve {

struct PotionRow {
  int stat;      // the stat it raises
  double bonus;  // added while the potion is in force
  double barX;   // the HUD bar's left edge (its top is kPotionBarY)
  std::string_view barPicture;
};

inline constexpr double kPotionBarY = 113;
inline constexpr int kPotionCount = 4;

// Potion k is kPotions[k]; slot 0 is unused.
// clang-format off
inline constexpr std::array<PotionRow, kPotionCount + 1> kPotions = {{
    {},
    {.stat = 4, .bonus = 10, .barX = 13, .barPicture = "potion1_"},
    {.stat = 3, .bonus = 10, .barX = 71, .barPicture = "potion2_"},
    {.stat = 7, .bonus = 10, .barX = 129, .barPicture = "potion3_"},
    {.stat = 8, .bonus = 15, .barX = 185, .barPicture = "potion4_"},
}};
// clang-format on

}  // namespace delve
