// Turns a recorded frame into a 720 x 1280 PNG with the software renderer: no window, no display.
#pragma once

#include <string>

#include "platform/catalogue.h"
#include "platform/headless/recording_canvas.h"

namespace delve {

inline constexpr int kCanvasWidth = 720;
inline constexpr int kCanvasHeight = 1280;

// Returns an error message, or the empty text on success.
std::string writeScreenshot(const RecordingCanvas& frame, const Catalogue& catalogue,
                            const std::string& assetDir, const std::string& file);

}  // namespace delve
