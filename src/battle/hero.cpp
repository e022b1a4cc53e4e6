#include "battle/hero.h"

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

void Character::onStep() {}

void Character::onContact(Object&) {}

void createHero(GameContext& context) {
  context.world.create<Character>(context);
  context.world.create<HeroLayer>(context, HeroLayerKind::Torso);
  context.world.create<HeroLayer>(context, HeroLayerKind::Legs);
}

Character* findCharacter(World& world) { return world.find<Character>(); }

void forEachHeroLayer(World& world, void (*apply)(HeroLayer&, double), double value) {
  for (HeroLayer* layer : world.all<HeroLayer>()) apply(*layer, value);
}

void setHeroSpeed(World& world, double speed) {
  forEachHeroLayer(world, [](HeroLayer& l, double v) { l.speed = v; }, speed);
}

void setHeroVisible(World& world, bool visible) {
  forEachHeroLayer(world, [](HeroLayer& l, double v) { l.visible = v != 0; }, visible ? 1 : 0);
}

}  // namespace delve
