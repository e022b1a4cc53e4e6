// Turns a recorded frame into a 720 x 1280 PNG with the software renderer: no window, no display. The
// pictures take the pixel format of a window on a desktop, so that the file has the window's pixels.
#pragma once

#include <string>

#include "platform/catalogue.h"
#include "platform/recording_canvas.h"

namespace delve {

// Returns an error message, or the empty text on success.
std::string writeScreenshot(const RecordingCanvas& frame, const Catalogue& catalogue,
                            const std::string& assetDir, const std::string& file);

}  // namespace delve
