// The stat table's indices: option of wp1 holds the stats, option of func their labels. The index
// is saved data (an accessory's potential stores the index it acts on), so the numbers are fixed.
#pragma once

namespace delve::stat {

inline constexpr int kUnset = 0;   // the target of a potential that is not set
inline constexpr int kFailed = 1;  // the target of a failed potential (1 and 2 alike)
inline constexpr int kFailedToo = 2;
inline constexpr int kCriticalDamage = 3;  // percent of the hit
inline constexpr int kTotalDamage = 4;     // percent, in the attack value
inline constexpr int kBonusHitChance = 5;  // percent
inline constexpr int kExtraAttack = 6;     // added to the weapon damage
inline constexpr int kCriticalChance = 7;  // percent
inline constexpr int kMileGain = 8;        // percent; shown on the statistics screen only
inline constexpr int kCommonLoot = 9;      // percent of the loot amounts
inline constexpr int kRareLoot = 10;       // percent chance of a rare item
inline constexpr int kMonsterHp = 11;      // percent of the floor's hit points
inline constexpr int kMoveSpeed = 12;      // percent of the walk speed

}  // namespace delve::stat
