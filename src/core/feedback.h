// What the screen shows in answer to the player: the cues that actions leave for the drawing
// (rising texts, flashes, shakes, pulses, the rebirth banner, the notice that leaderboards are
// missing) and the first fight's hint. No rule of the game reads any of it and none of it is
// saved: a cue is a few numbers stored when something happens, looked at only when a frame is
// drawn, so a frame that nobody draws does no work for it.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/text_tables.h"

namespace delve {

enum class CueKind : std::uint8_t {
  None,
  Bought,       // a purchase or upgrade went through: the row lights up and its change rises
  Sold,         // miles from a sale rise as an amount text; the miles pill pulses
  Failed,       // a paid attempt that failed: its row shakes
  Refused,      // a refusal that is only a sound: the button shakes, its price or count line goes red
  Mined,        // crystals from a tap on the mine picture rise from the finger
  PickedUp,     // ore (tier 1..8) or crystals (tier 0) from a loot item rise from the hero
  Rerolled,     // an accessory's potentials were drawn again; with a value, the grade it reached
  Reborn,       // value: the total-damage bonus the rebirth gave, in per cent
  Unavailable,  // the leaderboards are not there in this version
};

// What an action did, as its control reports it on screen.
struct Answer {
  constexpr Answer() = default;
  constexpr Answer(CueKind k, double v = 0, texts::Say s = texts::Say::Count) : kind(k), value(v), says(s) {}
  // A purchase that went through: its row lights up and `says` (with `value`) rises.
  static constexpr Answer bought(texts::Say says, double value = 0) { return {CueKind::Bought, value, says}; }

  CueKind kind = CueKind::None;
  double value = 0;
  texts::Say says = texts::Say::Count;  // what rises, if anything
};

// Where a cue stands. On a panel (1..5): the control's kind, the x of its centre and its offset
// from the panel's position, so that the cue moves with the list. With panel 0: a point of the
// screen.
struct CueAnchor {
  std::string_view control;  // a kind's constant (core/kinds.h), which outlives every object
  int panel = 0;
  double x = 0, y = 0;
};

struct Cue {
  constexpr Cue() = default;
  constexpr Cue(CueKind k, CueAnchor a = {}, double v = 0, int d = 0, texts::Say s = texts::Say::Count)
      : kind(k), at(a), value(v), says(s), detail(d) {}

  CueKind kind = CueKind::None;
  CueAnchor at;
  double value = 0;
  texts::Say says = texts::Say::Count;  // what rises, if anything
  int detail = 0;                       // PickedUp: the ore's tier
  std::int64_t frame = -1;
};

// The cues of the last moments, newest last; older ones are overwritten, which no drawing misses:
// every cue has faded long before 64 newer ones arrive.
class Feedback {
 public:
  static constexpr std::size_t kKept = 64;

  void post(const Cue& cue) {
    cues_[next_] = cue;
    next_ = (next_ + 1) % kKept;
  }

  // Calls f(cue, age) for every cue posted at most `within` frames before `now`, oldest first.
  template <class F>
  void forEach(std::int64_t now, std::int64_t within, F&& f) const {
    for (std::size_t i = 0; i < kKept; ++i) {
      const Cue& c = cues_[(next_ + i) % kKept];
      if (c.kind != CueKind::None && c.frame <= now && now - c.frame <= within) f(c, now - c.frame);
    }
  }
  // The newest cue of a kind at a control, posted at most `within` frames before `now`, or null.
  const Cue* latest(CueKind kind, std::string_view control, std::int64_t now, std::int64_t within) const;
  // The newest cue of a kind anywhere, with the same limit.
  const Cue* latest(CueKind kind, std::int64_t now, std::int64_t within) const;

  // The first fight's "터치!" over the monster: set for a new game, gone with the first tap that
  // lands, for the rest of the run.
  bool tapHint = false;

 private:
  std::array<Cue, kKept> cues_{};
  std::size_t next_ = 0;
};

}  // namespace delve
