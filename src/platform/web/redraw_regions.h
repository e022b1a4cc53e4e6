// Drawing again only what changed between two frames. Most of the screen stands still from one
// frame to the next (the panels, the HUD, the backdrop away from the hero), and in the browser it is
// the drawing, not the game, that costs the page its CPU; so the page draws each frame only inside
// the regions where it differs from the one on the screen.
#pragma once

#include <span>
#include <vector>

#include "platform/canvas.h"
#include "platform/catalogue.h"
#include "platform/recording_canvas.h"

namespace delve {

// The parts of the canvas (whole units, inside `area`) to draw again so that the picture of
// `before` becomes that of `after`: wherever a call of one frame has no equal in the other, and
// wherever calls that both make changed their order. None when the two draw the same; the whole
// area when the changes cover most of it.
std::vector<Rect> changedRegions(const RecordingCanvas& before, const RecordingCanvas& after,
                                 const Catalogue& catalogue, const Rect& area);

// Draws `frame` again inside the regions only, over what the target holds: each region is filled
// with the background and gets every call of the frame that reaches into it, in the frame's order
// and under the frame's own clips. Leaves the target unclipped.
void redrawRegions(const RecordingCanvas& frame, std::span<const Rect> regions, const Catalogue& catalogue,
                   Color background, Canvas& target);

}  // namespace delve
