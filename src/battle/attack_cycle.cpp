#include "battle/attack_cycle.h"

#include <cmath>
#include <optional>

#include "battle/floating_number.h"
#include "battle/floor.h"
#include "battle/hero.h"
#include "battle/loot.h"
#include "battle/party.h"
#include "core/formulas.h"
#include "core/kinds.h"
#include "core/sounds.h"
#include "core/stats.h"

namespace delve {
namespace {

// The pose of each state of the swing and what comes after it. Empty fields leave the pose as the
// previous state left it; a next delay of 0 sets no timer (timer 7 or the kill carries on).
struct SwingRow {
  std::optional<double> hitX, hitY;
  double angle;
  std::optional<double> poseFrame;
  double next;
  int delay;
};
constexpr SwingRow kSwing[] = {
    {.hitX = 395, .hitY = 395, .angle = 92, .poseFrame = 0, .next = 1, .delay = 7},
    {.hitX = 414, .hitY = 424, .angle = 328, .poseFrame = 1, .next = 2, .delay = 2},
    {.hitX = {}, .hitY = {}, .angle = 327, .poseFrame = 2, .next = 3, .delay = 2},
    {.hitX = {}, .hitY = {}, .angle = 326, .poseFrame = 3, .next = 4, .delay = 2},
    {.hitX = {}, .hitY = {}, .angle = 325, .poseFrame = {}, .next = 5, .delay = 2},
    {.hitX = {}, .hitY = {}, .angle = 324, .poseFrame = {}, .next = 0, .delay = 0},
    {.hitX = {}, .hitY = {}, .angle = 92, .poseFrame = 0, .next = 0, .delay = 0},
};

// Probabilities are a draw from 0 to 100 (101 outcomes).
double percentDraw(Random& random) {
  return random.range(0, 100);
}

void rollDamage(Wp1& s, Random& random) {
  const double lo = std::ceil(s.damage1 * 0.8), hi = std::floor(s.damage1 * 1.2);
  // Tiny attack values give bounds that cross; the hit is then the attack value itself.
  s.realdamage = lo <= hi ? random.range(lo, hi) : std::round(s.damage1);
  s.criticalfont = 2;
  if (percentDraw(random) <= s.option[stat::kCriticalChance]) {
    s.realdamage = s.realdamage * s.option[stat::kCriticalDamage] / 100;
    s.criticalfont = 3;
  }
}

// One hit of the current swing's damage, with its number and sound.
void land(GameContext& context) {
  Wp1& s = context.wp1;
  createFloatingNumber(context, FloatingKind::Swing);
  s.monsterhp -= s.realdamage;
  s.hppixel = hpPixel(s.monsterhp, s.tmonsterhp);
  context.platform.audio.play(sounds::kHit1);
}

void walkOn(GameContext& context) {
  Wp1& s = context.wp1;
  s.movement = 2;
  party::setHeroVisible(context.world, true);
  party::setHeroSpeed(context.world, s.speedvar);
  dropLoot(context);
}

}  // namespace

void runAttackStep(GameContext& context) {
  Wp1& s = context.wp1;
  if (s.movement != 0) return;
  Random& random = context.platform.random;
  const int state = int(s.hitmovement);
  switch (state) {
    case 0:
      random.reseed();
      s.bonushit = percentDraw(random) < s.option[stat::kBonusHitChance] ? 1 : 0;
      break;
    case 1:
      rollDamage(s, random);
      break;
    case 2:
      // The impact: timer 7 comes back for the bonus hit and the death check.
      context.state->setTimer(wp1timers::kBonusHitAndDeathCheck, 7);
      land(context);
      s.stress -= 1;  // once per swing; the bonus hit leaves it
      break;
    default:
      break;
  }
  if (state < 0 || state > 6) return;
  const SwingRow& row = kSwing[state];
  if (row.hitX) s.hit1x = *row.hitX;
  if (row.hitY) s.hit1y = *row.hitY;
  s.weaponangle = row.angle;
  if (row.poseFrame) s.hitsubimg = *row.poseFrame;
  s.hitmovement = row.next;
  if (row.delay > 0) context.state->setTimer(wp1timers::kAttackStep, row.delay);
  if (state == 6) walkOn(context);
}

void runBonusHitAndDeathCheck(GameContext& context) {
  Wp1& s = context.wp1;
  if (s.bonushit == 1) land(context);
  if (s.monsterhp <= 0) {
    if (Character* hero = findCharacter(context.world)) hero->mfade = 0.99;
    context.world.destroyAll(kinds::spiderweb);
    s.hitmovement = 6;
    context.state->setTimer(wp1timers::kAttackStep, 27);
    createMarkers(context);
  } else {
    context.state->setTimer(wp1timers::kAttackStep, 15);
  }
}

}  // namespace delve
