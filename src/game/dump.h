// How the game stands, as JSON: wp1, func, the live objects, the sounds played (when recorded) and
// what the last frame drew. What --dump writes and the page's debug hook answers.
#pragma once

#include <nlohmann/json.hpp>

#include "game/game.h"
#include "platform/recording_canvas.h"

namespace delve {

nlohmann::json dumpState(Game& game, const RecordingCanvas& lastFrame);

}  // namespace delve
