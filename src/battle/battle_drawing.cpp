#include "battle/battle_drawing.h"

#include "battle/floor.h"
#include "battle/hero.h"
#include "core/number_text.h"

namespace delve {

void drawFadeOverlay(GameContext& context, Canvas& canvas) {
  Character* hero = findCharacter(context.world);
  if (!hero || context.wp1.movement == 0) return;
  canvas.sprite("bfade_", 0, 0, 100, 0, hero->bfade);
}

void drawBattle(GameContext& context, Canvas& canvas) {
  const Wp1& wp1 = context.wp1;
  Character* hero = findCharacter(context.world);
  canvas.sprite(monsterSprite(wp1), int(wp1.monsterspeed), wp1.damagex, 449, 0, hero ? hero->mfade : 1);
  if (wp1.movement != 0 && hero) {
    canvas.sprite("weapon_" + num(wp1.weaponskin), 0, hero->x + 35, hero->y + 54, 170);
    drawFadeOverlay(context, canvas);
  }
}

}  // namespace delve
