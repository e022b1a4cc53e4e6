#include "economy/rebirth.h"

#include <cmath>

#include "battle/floor.h"
#include "battle/hero.h"
#include "battle/party.h"
#include "core/formulas.h"
#include "core/kinds.h"
#include "core/sounds.h"
#include "core/start_up.h"
#include "economy/accessories.h"
#include "economy/pets.h"
#include "economy/shop.h"
#include "ui/menu.h"

namespace delve {
namespace {

// The run's own fields go back to a new game's.
void resetRun(Wp1& w) {
  w.mine2open = 0;
  w.mine1start = 0;
  w.minefade = 1;
  w.stage = 1;
  w.weaponlevel = w.weaponskin = w.imiweaponlevel = 0;
  w.facebook = w.playstore = w.friendcc = 0;
  w.build.fill(0);
  w.money = 0;
  w.m.fill(0);
  w.ml.fill(0);
}

void removeLoot(World& world) {
  for (const auto* family : {&kinds::booty, &kinds::smallBooty, &kinds::rareBooty})
    for (std::string_view kind : *family)
      if (!kind.empty()) world.destroyAll(kind);
}

void closePopupAndMenu(GameContext& context) {
  World& world = context.world;
  world.destroyAll(kinds::accept[6]);
  world.destroyAll(kinds::cancelb);
  world.destroyAll(kinds::qpopup);
  closeMenu(context);
}

}  // namespace

void rebuildStats(Wp1& w) {
  std::array<double, kStatCount>& o = w.option;
  o[0] = o[1] = o[2] = 0;
  o[3] = 140 + (w.torso - 1) * 4 + 6 * w.petlv[4];
  o[4] = 100 + 5 * w.restartdamage + 6 * w.petlv[5];
  o[5] = 10 + 6 * w.petlv[6];
  o[6] = 0;
  o[7] = 30 + (w.head - 1) * 4 + 6 * w.petlv[3];
  o[8] = 100 + 6 * w.petlv[1];
  o[9] = 100 + 6 * w.petlv[2];
  o[10] = 0;
  o[11] = 100;
  o[12] = 100 + (w.pant - 1) * 5;
  for (int k = 1; k <= 4; ++k) {
    const Accessory& a = w.accessory(k);
    if (a.worn != 1) continue;
    // A potential naming no stat of the table (a damaged save) counts nothing.
    addToStat(w, a.op1, a.index1);
    addToStat(w, a.op2, a.index2);
  }
}

void rebirth(GameContext& context) {
  Wp1& w = context.wp1;
  World& world = context.world;
  // 1.
  w.menuup = 0;
  w.onpopup = 0;
  context.platform.random.reseed();
  // 2.
  world.destroyAll(kinds::damage_);
  for (const HeroLayerRow& layer : kHeroLayers) world.destroyAll(layer.kind);
  world.destroyAll(kinds::spiderweb);
  // 3. The gain of the floor reached, before the floor goes back to 1.
  const double gain = rebirthGain(w.stage);
  w.restartdamage += gain;
  // 4. A new monster, as at a floor change.
  rollMonsterKind(context);
  setHitPoint(context);
  // 5.
  w.hitsubimg = w.hitmovement = w.weaponangle = 0;
  // 6 .. 8.
  resetRun(w);
  rebuildStats(w);
  w.mine1cool = w.mine2cool = 36000;
  // 9.
  setStartWalkSpeed(w);
  deriveAttack(w);
  // 10. A new hero walking in from the start.
  createHero(context);
  party::setHeroSpeed(world, w.speedvar);
  // 11.
  setFullHp(w);
  w.monsterhp = w.tmonsterhp;
  w.hppixel = 125;
  // 12. Potions end with the run (their timers, bars and icons too): nothing is taken back later,
  // the table was rebuilt without them.
  endPotionsAtRebirth(context);
  // 13.
  setBackdrop(context);
  // 14. Each owned pet's follower anew, behind the new hero.
  createFollowers(context);
  // 15. The crystal item stays: crystals survive a rebirth.
  removeLoot(world);
  // 16 .. 18.
  context.platform.audio.stop(sounds::kHit1);
  requestSave(context);
  w.movement = 1;
  // 19, 20.
  closePopupAndMenu(context);
  if (Character* hero = findCharacter(world)) {
    hero->bfade = 1;
    hero->mfade = 1;
    hero->fadep = 0;
  }
  // A banner over the new floor says what the rebirth gave, as the statistics screen words it.
  cue(context, {CueKind::Reborn, {}, 5 * gain});
}

}  // namespace delve
