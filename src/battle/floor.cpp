#include "battle/floor.h"

#include <cmath>

#include "battle/battle_area.h"
#include "core/depths.h"
#include "core/game_object.h"
#include "core/number_text.h"

namespace delve {
namespace {

class Web : public GameObject {
 public:
  explicit Web(GameContext& c) : GameObject(c, "spiderweb") {}
  void onCreate() override {
    sprite = "spiderweb";
    depth = depths::kWeb;
  }
};

}  // namespace

std::string backdropFor(double s) {
  if (std::fmod(s, 50) == 0) return "above_1";
  return "above_" + num(std::ceil(std::fmod(s, 50) / 5));
}

void setBackdrop(GameContext& context) {
  if (auto* above = context.world.find<BattleArea>()) above->sprite = backdropFor(context.wp1.stage);
}

std::string monsterSprite(const Wp1& wp1) { return "monster__" + num(wp1.monsternum); }

void setHitPoint(GameContext& context) {
  const SpriteInfo* info = context.platform.catalogue.sprite(monsterSprite(context.wp1));
  const double w = info ? info->width : 0, h = info ? info->height : 0;
  context.wp1.damagex = 434 + w / 2;
  context.wp1.damagey = 420 - h;
}

void createWeb(GameContext& context, double x) {
  Object& web = context.world.create<Web>(context);
  web.x = x;
  web.y = 100;
}

}  // namespace delve
