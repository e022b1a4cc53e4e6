/*
 * Each operation fetches the walkers from the world anew and changes them in place.
 */
#include "battle/party.h"

namespace delve::party {

std::vector<Walker*> walkers(World& world) {
  return world.all<Walker>();
}

void setHeroSpeed(World& world, double speed) {
  for (Walker* w : walkers(world))
    if (w->heroLayer()) w->speed = speed;
}

void setHeroVisible(World& world, bool visible) {
  for (Walker* w : walkers(world))
    if (w->heroLayer()) w->visible = visible;
}

void stopHero(World& world) {
  for (Walker* w : walkers(world)) {
    if (!w->heroLayer()) continue;
    w->visible = false;
    w->speed = 0;
    // Relative to the current x, so a second call would move the layers another 10.
    w->x += 10;
  }
}

void placeBehind(World& world, double x) {
  // With x at 100, an offset of 30 gives 70.
  for (Walker* w : walkers(world)) w->x = x - w->offset;
}

}  // namespace delve::party
