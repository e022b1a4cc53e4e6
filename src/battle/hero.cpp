/*
 * Runs the hero's walk, contacts and clothing. Character::onStep turns the walk into a fight by
 * starting the attack timer and setting movement to 0, while onContact passes markers to the floor
 * code and loot to its own pickUp. Layers keep their sprite name until showWalkingPicture runs
 * again.
 */
#include "battle/hero.h"

#include <string>

#include "battle/floor.h"
#include "battle/loot.h"
#include "core/depths.h"
#include "core/looks.h"

namespace delve {

void HeroLayer::onCreate() {
  x = kHeroStartX;
  y = kHeroY;
  depth = depths::kHero;
  animSpeed = row.animSpeed;
  showWalkingPicture();
}

void HeroLayer::showWalkingPicture() {
  sprite = std::string(row.walkPicture) + std::to_string(armourIndex(wp1().*row.look));
}

void Character::onStep() {
  Wp1& s = wp1();
  // The stop zone sees the position of the previous frame's motion: at speed 6 the hero stops at 356.
  if (s.movement == 1 && x > 353 && x < 550) {
    context().state->setTimer(wp1timers::kAttackStep, 1);
    s.movement = 0;
    party::stopHero(world());
  }
  // Darkening from 0 takes about 25 frames. Past 1 with fadep still 1, bfade drops a step and
  // climbs again, hovering there until changeFloor clears fadep.
  if (fadep == 1 && bfade <= 1)
    bfade += 0.04;
  else if (bfade > 0)
    bfade -= 0.04;
  // A kill sets mfade to 0.99, which starts this fade; changeFloor ends it by restoring 1.
  if (mfade < 1) mfade -= 0.08;
}

void Character::onContact(Object& other) {
  if (other.kind() == kinds::intouch)
    startDarkening(context());
  else if (other.kind() == kinds::outtouch)
    changeFloor(context());
  else if (auto* item = dynamic_cast<LootItem*>(&other))
    item->pickUp();
}

void createHero(GameContext& context) {
  context.world.create<Character>(context);
  context.world.create<HeroLayer>(context, kHeroLayers[1]);
  context.world.create<HeroLayer>(context, kHeroLayers[2]);
}

void dressHero(GameContext& context) {
  for (HeroLayer* layer : context.world.all<HeroLayer>()) layer->showWalkingPicture();
}

Character* findCharacter(World& world) {
  return world.find<Character>();
}

}  // namespace delve
