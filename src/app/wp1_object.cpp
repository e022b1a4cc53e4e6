#include "app/wp1_object.h"

#include "battle/attack_cycle.h"
#include "battle/battle_drawing.h"
#include "battle/floor.h"
#include "battle/hero.h"
#include "core/clock.h"
#include "core/depths.h"
#include "core/formulas.h"
#include "core/sounds.h"
#include "core/start_cover.h"
#include "services/adverts.h"
#include "ui/hud.h"

namespace delve {
namespace {

// The five sounds that the sound switch silences.
constexpr int kSwitchedSounds[] = {sounds::kCash1, sounds::kCancel, sounds::kHit1, sounds::kMine, sounds::kBacksound};

// Potion k's bonus: which stat and how much.
struct PotionBonus {
  int stat;
  double amount;
};
constexpr PotionBonus kPotionBonus[] = {{}, {4, 10}, {3, 10}, {7, 10}, {8, 15}};

}  // namespace

void Wp1Object::onCreate() {
  GameContext& c = context();
  Wp1& s = wp1();
  depth = depths::kBattleState;
  // 1. Every field to its creation value.
  s = Wp1{};
  setTimer(5, 15);
  // 2, 3. The start-up cover and the hero.
  world().create<StartCover>(c);
  createHero(c);
  // 4, 5.
  context().saveFile.load(s);
  random().reseed();
  // 6.
  for (HeroLayer* layer : world().all<HeroLayer>()) layer->showWalkingPicture();
  // 7, 8. A save made after a kill starts on the next floor; the web stands for kind 4 only.
  if (s.monsterhp <= 0) {
    s.stage += 1;
    s.monsterhp = floorHp(s.stage, s.option[11]);
    rollMonsterKind(c);
  } else if (s.monsternum == 4) {
    createWeb(c, 466);
  }
  // 9.
  s.tmonsterhp = floorHp(s.stage, s.option[11]);
  // 10. A potion in force at the last save is simply over.
  for (int k = 1; k <= 4; ++k) {
    if (s.potion[k] == 1) {
      s.potion[k] = 0;
      s.option[kPotionBonus[k].stat] -= kPotionBonus[k].amount;
    }
  }
  // 11. The hero stands until the end of start-up.
  s.speedvar = walkSpeedDown(s.option[12]);
  setHeroSpeed(world(), 0);
  // 12.
  s.weapondamage = weapondamageFor(s.weaponlevel);
  s.damage1 = attackValue(s);
  s.realdamage = s.damage1;
  // 13.
  setHitPoint(c);
  setTimer(9, 300);
  s.hppixel = hpPixel(s.monsterhp, s.tmonsterhp);
  // 14, 15.
  setBackdrop(c);
  setTimer(6, 90);
  // 16.
  if (s.sound == 0)
    for (int sound : kSwitchedSounds) platform().audio.setVolume(sound, 0);
  // 17.
  if (!platform().services.signedIn()) platform().services.startSignIn();
}

void Wp1Object::endStartUp() {
  setUpBanner(context(), bannerId_);
  setHeroSpeed(world(), wp1().speedvar);
  platform().audio.loop(sounds::kBacksound);
  setUpInterstitial(context(), *this);
}

void Wp1Object::onTimer(int n) {
  switch (n) {
    case 0:
      runAttackStep(context());
      break;
    case 1:
      runInterstitialTimer(context(), *this);
      break;
    case 5:
      wp1().monsterspeed = wp1().monsterspeed == 0 ? 1 : 0;
      setTimer(5, 15);
      break;
    case 6:
      endStartUp();
      break;
    case 7:
      runBonusHitAndDeathCheck(context());
      break;
    case 8:
      wp1().mine1start = 0;
      break;
    case 9:
      setTimer(9, 300);
      setTimer(10, 1);
      break;
    case 10:
      context().saveFile.write(wp1());
      break;
    default:
      break;
  }
}

void Wp1Object::onStep() { runFrameClock(wp1()); }

void Wp1Object::onDraw(Canvas& canvas) {
  drawBattle(context(), canvas);
  drawHud(context(), canvas);
}

}  // namespace delve
