// Drawing again only what changed between two frames. Most of the screen stands still from one
// frame to the next (the panels, the HUD, the backdrop away from the hero), and in the browser it is
// the drawing, not the game, that costs the page its CPU; so the page draws each frame only inside
// the regions where it differs from the one on the screen, and there only what shows.
#pragma once

#include <span>
#include <vector>

#include "platform/canvas.h"
#include "platform/web/painted_frame.h"

namespace delve {

// The parts of the canvas (whole units, inside `area`) to draw again so that the picture of
// `before` becomes that of `after`: wherever a call that shows in one frame has no equal in the
// other, and wherever calls that both make changed their order. None when the two show the same;
// the whole area when the changes cover most of it.
std::vector<Rect> changedRegions(const PaintedFrame& before, const PaintedFrame& after, const Rect& area);

// Draws `frame` again inside the regions only, over what the target holds: each region gets the
// background where nothing opaque covers it, then every call of the frame that shows in it, in the
// frame's order and under the frame's own clips. Leaves the target unclipped.
void redrawRegions(const PaintedFrame& frame, std::span<const Rect> regions, Color background,
                   Canvas& target);

}  // namespace delve
