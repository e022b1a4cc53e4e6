// What every object of the game reaches: the two long-lived records wp1 and func, the global press
// record, the backends and the world itself.
#pragma once

#include "core/func.h"
#include "core/wp1.h"
#include "platform/platform.h"
#include "platform/world.h"

namespace delve {

struct GameContext {
  GameContext(Platform p, World& w) : platform(p), world(w) {}
  Wp1 wp1;
  Func func;
  PressRecord press;
  Platform platform;
  World& world;
};

}  // namespace delve
