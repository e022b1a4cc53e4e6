// The release checks that interface controls share: how a control tells a tap from a scroll, and
// whether a press began on a fixed control.
#pragma once

#include <cmath>

#include "core/game_context.h"
#include "platform/object.h"

namespace delve {

// A finger that moved this far or more between press and release was scrolling, not tapping.
inline constexpr double kTapSlop = 5;

// Tab buttons and panel 1's fixed row: they set `overlap` themselves, so only the popup gate and the
// finger's movement count.
inline bool fixedControlTap(const GameContext& context, const Touch& release) {
  return context.wp1.onpopup == 0 && std::abs(release.y - context.press.yy) < kTapSlop;
}

// A button inside a panel: also refused when the press began on a fixed control, so that a press
// on the battle area, a tab or the fixed row never ends as a tap on a list button.
inline bool listButtonTap(const GameContext& context, const Touch& release) {
  return fixedControlTap(context, release) && context.press.overlap == 0;
}

}  // namespace delve
