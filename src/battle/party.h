// The party that walks with the hero: the hero's three layers and, once owned, the pets' followers.
// Every walker keeps its own distance behind the hero, its offset.
#pragma once

#include <string_view>
#include <vector>

#include "core/game_object.h"

namespace delve {

class Walker : public GameObject {
 public:
  Walker(GameContext& c, std::string_view kind, double behind) : GameObject(c, kind), offset(behind) {}
  // The hero's layers stop, hide and take the walk speed together; followers go their own way.
  virtual bool heroLayer() const { return false; }

  const double offset;  // units behind the hero's x
};

namespace party {
std::vector<Walker*> walkers(World& world);
void setHeroSpeed(World& world, double speed);
void setHeroVisible(World& world, bool visible);
// The stop at the monster: the hero's layers stand still, hide behind the fight pose and step on 10.
void stopHero(World& world);
// Every walker to its place behind a hero standing at x (a floor change sends the party back).
void placeBehind(World& world, double x);
}  // namespace party

}  // namespace delve
