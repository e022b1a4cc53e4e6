// The state dump of --dump: wp1, func, the live objects and what the last frame drew, as JSON.
#pragma once

#include <nlohmann/json.hpp>

#include "game/game.h"
#include "platform/recording_canvas.h"

namespace delve {

nlohmann::json dumpState(Game& game, const RecordingCanvas& lastFrame);

}  // namespace delve
