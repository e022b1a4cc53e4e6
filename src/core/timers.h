// The frame timers of wp1, by what they do. Other objects name their own timers beside their class.
#pragma once

namespace delve::wp1timers {
inline constexpr int kAttackStep = 0;             // the next step of the swing
inline constexpr int kInterstitial = 1;           // the full-screen advert schedule
inline constexpr int kRerollRecompute = 3;        // the derived values, one frame after a reroll
inline constexpr int kMonsterAnimation = 5;       // flips the monster's picture every 15 frames
inline constexpr int kEndOfStartUp = 6;           // 90 frames after the start
inline constexpr int kBonusHitAndDeathCheck = 7;  // 7 frames after each impact
inline constexpr int kMineVisitEnd = 8;           // 300 frames after a mine key
inline constexpr int kAutosaveTick = 9;           // every 300 frames
inline constexpr int kSaveWrite = 10;             // a save request: written on the next frame
}  // namespace delve::wp1timers
