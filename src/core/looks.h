// How many looks the gear has, and the bounded lookups into them. Saved values (a weapon level, a
// grade, a look) index names and pictures; a damaged or edited save may hold anything, so each
// lookup clamps its index into the table while the value itself stays as it was loaded.
#pragma once

#include <cmath>

namespace delve {

inline constexpr int kTopWeaponLook = 30;  // weapon_0 .. weapon_30, names w[0] .. w[30]
inline constexpr int kTopArmourGrade = 7;  // walk_h1 .. walk_h7, names h[1] .. h[7]

// The whole part of `value` clamped into lo..hi; a value that is not a number gives lo.
inline int boundedIndex(double value, int lo, int hi) {
  if (!(value > lo)) return lo;
  if (value >= hi) return hi;
  return static_cast<int>(std::floor(value));
}

// The weapon picture shown for `weaponskin`.
inline int weaponLookIndex(double weaponskin) {
  return boundedIndex(weaponskin, 0, kTopWeaponLook);
}
// The newest weapon look (and the name) that level L has reached.
inline int weaponNameIndex(double weaponlevel) {
  return boundedIndex(std::floor(weaponlevel / 10), 0, kTopWeaponLook);
}
// The armour picture or name of a grade or look.
inline int armourIndex(double gradeOrLook) {
  return boundedIndex(gradeOrLook, 1, kTopArmourGrade);
}

}  // namespace delve
