#include "battle/hero.h"

#include "battle/floor.h"
#include "battle/loot.h"
#include "core/depths.h"
#include "core/number_text.h"

namespace delve {
namespace {

constexpr const char* kKinds[] = {"character", "cha_torso", "cha_pant"};
constexpr const char* kWalkPictures[] = {"walk_h", "walk_t", "walk_p"};
constexpr double kAnimSpeeds[] = {0.15, 0.22, 0.25};

}  // namespace

HeroLayer::HeroLayer(GameContext& c, HeroLayerKind l) : GameObject(c, kKinds[int(l)]), layer(l) {}

void HeroLayer::onCreate() {
  x = -112;
  y = 360;
  depth = depths::kHero;
  animSpeed = kAnimSpeeds[int(layer)];
  showWalkingPicture();
}

void HeroLayer::showWalkingPicture() {
  const double skins[] = {wp1().headskin, wp1().torsoskin, wp1().pantskin};
  sprite = kWalkPictures[int(layer)] + num(skins[int(layer)]);
}

void Character::onStep() {
  Wp1& s = wp1();
  // The stop zone sees the position of the previous frame's motion: at speed 6 the hero stops at 356.
  if (s.movement == 1 && x > 353 && x < 550) {
    stateObject(context()).setTimer(0, 1);
    s.movement = 0;
    for (HeroLayer* l : world().all<HeroLayer>()) {
      l->visible = false;
      l->speed = 0;
      l->x += 10;
    }
  }
  if (fadep == 1 && bfade <= 1)
    bfade += 0.04;
  else if (bfade > 0)
    bfade -= 0.04;
  if (mfade < 1) mfade -= 0.08;
}

void Character::onContact(Object& other) {
  if (other.kind() == "intouch")
    startDarkening(context());
  else if (other.kind() == "outtouch")
    changeFloor(context());
  else if (auto* item = dynamic_cast<LootItem*>(&other))
    item->pickUp();
}

void createHero(GameContext& context) {
  context.world.create<Character>(context);
  context.world.create<HeroLayer>(context, HeroLayerKind::Torso);
  context.world.create<HeroLayer>(context, HeroLayerKind::Legs);
}

Character* findCharacter(World& world) {
  return world.find<Character>();
}

void setHeroSpeed(World& world, double speed) {
  for (HeroLayer* layer : world.all<HeroLayer>()) layer->speed = speed;
}

void setHeroVisible(World& world, bool visible) {
  for (HeroLayer* layer : world.all<HeroLayer>()) layer->visible = visible;
}

}  // namespace delve
