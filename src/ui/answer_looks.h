// How the cues of core/feedback.h look at a moment: how far a refused button shakes, when its line
// is red, how a lit row fades. The drawing asks these with the frame it draws; nothing else does.
#pragma once

#include <cstdint>
#include <string_view>

#include "core/game_context.h"
#include "platform/canvas.h"

namespace delve {

namespace looks {
inline constexpr Color kGold{255, 206, 72};
inline constexpr Color kCream{255, 244, 220};
inline constexpr Color kRefused{255, 72, 72};
inline constexpr Color kCrystal{120, 232, 255};
inline constexpr Color kMiles{255, 226, 120};

inline constexpr int kShakeFrames = 12;  // a refused button or a failed row shakes this long
inline constexpr int kRedFrames = 16;    // a refused line blinks red twice in this time
inline constexpr int kFlashFrames = 18;  // a lit row fades out in this time
inline constexpr int kRiseFrames = 24;   // a rising text climbs and fades in this time
inline constexpr double kRiseHeight = 48;

// A glow that goes out in `steps` steps over `life` frames: its opacity `age` frames in, full at
// first and a quarter at the last step. One picture drawn fainter, rather than a picture a step.
inline double fadingStep(std::int64_t age, std::int64_t steps, std::int64_t life) {
  const std::int64_t step = age * steps / life;
  return 1 - 0.75 * double(step) / double(steps - 1);
}
}  // namespace looks

// How far a control's face is pushed sideways now by a refusal or a failed attempt; 0 when still.
double shakeOf(const GameContext& context, std::string_view control);
// The same for the whole row of a control: failed attempts only.
double rowShakeOf(const GameContext& context, std::string_view control);
// The price or count line of a control: red while its refusal blinks, else `normal`.
Color lineInkOf(const GameContext& context, std::string_view control, Color normal = colors::kWhite);
// A potential line of an accessory whose reroll just drew it again: gold while it flashes.
Color rerolledInkOf(const GameContext& context, std::string_view control, Color normal = colors::kWhite);

// The frame the screen shows now.
inline std::int64_t shownFrame(const GameContext& context) {
  return context.world.frame();
}

}  // namespace delve
