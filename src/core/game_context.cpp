/*
 * Binds the world and the backends, with std::cerr as log.
 */
#include "core/game_context.h"

#include <iostream>

namespace delve {

GameContext::GameContext(Platform p, World& w)
    : platform(p), world(w), saveFile(p.storage), log(&std::cerr) {}

}  // namespace delve
