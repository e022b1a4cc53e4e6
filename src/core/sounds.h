// The game's sounds by number. No sound has number 2, so the sound switch silences them all.
#pragma once

namespace delve::sounds {
inline constexpr int kCash1 = 0;
inline constexpr int kCancel = 1;
inline constexpr int kHit1 = 3;
inline constexpr int kMine = 4;
inline constexpr int kBacksound = 5;

// The sounds that the sound switch silences, in the order it silences them.
inline constexpr int kSwitched[] = {kCash1, kCancel, kHit1, kMine, kBacksound};
}  // namespace delve::sounds
