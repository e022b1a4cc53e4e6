#include "economy/rebirth.h"

#include <cmath>

#include "battle/floor.h"
#include "battle/hero.h"
#include "battle/party.h"
#include "core/clock.h"
#include "core/formulas.h"
#include "core/kinds.h"
#include "core/sounds.h"
#include "core/start_up.h"
#include "core/stats.h"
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
  o[stat::kUnset] = o[stat::kFailed] = o[stat::kFailedToo] = 0;
  o[stat::kCriticalDamage] = 140 + (w.torso - 1) * 4 + 6 * w.petlv[4];
  o[stat::kTotalDamage] = 100 + 5 * w.restartdamage + 6 * w.petlv[5];
  o[stat::kBonusHitChance] = 10 + 6 * w.petlv[6];
  o[stat::kExtraAttack] = 0;
  o[stat::kCriticalChance] = 30 + (w.head - 1) * 4 + 6 * w.petlv[3];
  o[stat::kMileGain] = 100 + 6 * w.petlv[1];
  o[stat::kCommonLoot] = 100 + 6 * w.petlv[2];
  o[stat::kRareLoot] = 0;
  o[stat::kMonsterHp] = 100;
  o[stat::kMoveSpeed] = 100 + (w.pant - 1) * 5;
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
  // Input opens again and the random stream starts anew.
  w.menuup = 0;
  w.onpopup = 0;
  context.platform.random.reseed();
  // The fight's floating numbers, the hero and the web go.
  world.destroyAll(kinds::damage_);
  for (const HeroLayerRow& layer : kHeroLayers) world.destroyAll(layer.kind);
  world.destroyAll(kinds::spiderweb);
  // The gain of the floor reached, before the floor goes back to 1.
  const double gain = rebirthGain(w.stage);
  w.restartdamage += gain;
  // A new monster, as at a floor change.
  rollMonsterKind(context);
  setHitPoint(context);
  // The swing stops where it is.
  w.hitsubimg = w.hitmovement = w.weaponangle = 0;
  // The run's fields, the stat table built again, both mine keys cooling down anew.
  resetRun(w);
  rebuildStats(w);
  w.mine1cool = w.mine2cool = kMineCooldown;
  // The walk speed and the attack from the rebuilt stats.
  setStartWalkSpeed(w);
  deriveAttack(w);
  // A new hero walking in from the start.
  createHero(context);
  party::setHeroSpeed(world, w.speedvar);
  // The first floor's monster at full hit points.
  setFullHp(w);
  w.monsterhp = w.tmonsterhp;
  w.hppixel = kHpBarWidth;
  // Potions end with the run (their timers, bars and icons too): nothing is taken back later,
  // the table was rebuilt without them.
  endPotionsAtRebirth(context);
  // The first floor's backdrop.
  setBackdrop(context);
  // Each owned pet's follower anew, behind the new hero.
  createFollowers(context);
  // The crystal item stays: crystals survive a rebirth.
  removeLoot(world);
  // The swing's sound stops, the new run is saved and the hero walks.
  context.platform.audio.stop(sounds::kHit1);
  requestSave(context);
  w.movement = 1;
  // The confirmation and the menu close; the new hero shows at once, not faded in.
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
