// The screen's answers to the player, drawn from the cues of core/feedback.h by the objects that
// the screen draws anyway: a control draws what rises from it, the panel's drawing layer the rows
// that light up, the mine picture its taps' crystals, wp1 what answers on the battle scene and func
// the notices over everything. Nothing is drawn by an object of its own, so a frame that nobody
// draws spends nothing on them.
#pragma once

#include <string_view>

#include "core/game_context.h"
#include "platform/canvas.h"

namespace delve {

// What rises from a control whose face's middle is at x and whose top edge is at `top`: a sale's
// miles, a purchase's change, a reroll's new grade. It stays inside the panel region.
void drawRisingFrom(const GameContext& context, Canvas& canvas, std::string_view control, double x,
                    double top);
// Lights the rows of panel `panel` (standing at `panelY`) whose purchase just went through.
void drawLitRows(const GameContext& context, Canvas& canvas, int panel, double panelY);
// The crystals of the mine picture's taps, rising from the finger with a sparkle.
void drawMineAnswers(const GameContext& context, Canvas& canvas);
// Over the battle scene: what a pickup gave, the rebirth's banner, the first fight's hint.
void drawSceneAnswers(const GameContext& context, Canvas& canvas);
// Over the menu and the popups: the notice that leaderboards are missing.
void drawNotices(const GameContext& context, Canvas& canvas);

}  // namespace delve
