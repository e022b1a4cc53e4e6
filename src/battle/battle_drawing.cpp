#include "battle/battle_drawing.h"

#include <iterator>
#include <string>

#include "battle/floor.h"
#include "battle/hero.h"
#include "core/looks.h"

namespace delve {
namespace {

std::string weaponLook(const Wp1& wp1) {
  return std::to_string(weaponLookIndex(wp1.weaponskin));
}

// The HP bar sits at (370 + w / 2, 394 - h) for a monster picture of w by h, that is 64 units left of
// and 26 units above the hit point: frame 1 is the empty bar, the left part of frame 0 the fill.
void drawHpBar(const GameContext& context, Canvas& canvas) {
  const Wp1& wp1 = context.wp1;
  const double x = wp1.damagex - 64, y = wp1.damagey - 26;
  canvas.sprite("hpbar", 1, x, y);
  if (wp1.hppixel > 0) canvas.sprite("hpbar", 0, x, y, 0, 1, {wp1.hppixel, 12});
}

// The fight pose stands where the hero stopped; the weapon is drawn first so the body covers it.
void drawFight(const GameContext& context, Canvas& canvas) {
  const Wp1& wp1 = context.wp1;
  canvas.sprite("weapon__" + weaponLook(wp1), 0, wp1.hit1x, wp1.hit1y, wp1.weaponangle);
  drawHpBar(context, canvas);
  const int pose = int(wp1.hitsubimg);
  for (auto layer = std::rbegin(kHeroLayers); layer != std::rend(kHeroLayers); ++layer)
    canvas.sprite(std::string(layer->fightPicture) + std::to_string(armourIndex(wp1.*layer->look)),
                  layer->posed ? pose : 0, 358, 360);
}

}  // namespace

void drawFadeOverlay(GameContext& context, Canvas& canvas) {
  Character* hero = findCharacter(context.world);
  if (!hero || context.wp1.movement == 0) return;
  canvas.sprite("bfade_", 0, 0, 100, 0, hero->bfade);
}

void drawBattle(GameContext& context, Canvas& canvas) {
  const Wp1& wp1 = context.wp1;
  Character* hero = findCharacter(context.world);
  canvas.sprite(monsterSprite(wp1), int(wp1.monsterspeed), wp1.damagex, 449, 0, hero ? hero->mfade : 1);
  if (wp1.movement != 0) {
    if (hero) canvas.sprite("weapon_" + weaponLook(wp1), 0, hero->x + 35, hero->y + 54, 170);
    drawFadeOverlay(context, canvas);
  } else {
    drawFight(context, canvas);
  }
}

}  // namespace delve
