/*
 * Builds a floor's scene and moves the game to the next one, with wp1 as the shared state. After a
 * kill createMarkers puts two markers in the hero's way; his contact with them leads to
 * startDarkening and then changeFloor. The backdrop follows from stage and the hit point from
 * monsternum, so each must be set again after its source changes.
 */
#include "battle/floor.h"

#include <cmath>

#include "battle/battle_area.h"
#include "battle/hero.h"
#include "battle/party.h"
#include "core/depths.h"
#include "core/formulas.h"
#include "core/game_object.h"
#include "core/kinds.h"
#include "core/number_text.h"
#include "core/stats.h"
#include "services/leaderboards.h"

namespace delve {
namespace {

class Web : public GameObject {
 public:
  explicit Web(GameContext& c) : GameObject(c, kinds::spiderweb) {}
  void onCreate() override {
    sprite = "spiderweb";
    depth = depths::kWeb;
  }
};

// A marker has no behaviour: the hero's contact handler acts on it.
class Marker : public GameObject {
 public:
  Marker(GameContext& c, std::string_view kind) : GameObject(c, kind) {}
  void onCreate() override {
    sprite = "marker";
    visible = false;
  }
};

// Where the hero enters a new floor; the rest of the party walks in behind.
constexpr double kFloorEntryX = -100;

}  // namespace

// Each backdrop serves five floors in a row: 5 gives above_1, 6 gives 1.2 rounded up, above_2, and
// 49 gives above_10. Floor 50 leaves 0, which would name above_0, so multiples of 50 are caught
// first.
std::string backdropFor(double s) {
  if (std::fmod(s, 50) == 0) return "above_1";
  return "above_" + num(std::ceil(std::fmod(s, 50) / 5));
}

void setBackdrop(GameContext& context) {
  if (auto* above = context.world.find<BattleArea>()) above->sprite = backdropFor(context.wp1.stage);
}

std::string monsterSprite(const Wp1& wp1) {
  return "monster__" + num(wp1.monsternum);
}

void setHitPoint(GameContext& context) {
  // A picture of 100 by 80 puts the hit point at (484, 340); without catalogue data the size
  // counts as 0, giving (434, 420).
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

void rollMonsterKind(GameContext& context) {
  context.world.destroyAll(kinds::spiderweb);
  context.wp1.monsternum = context.platform.random.range(1, 41);
  if (context.wp1.monsternum == 4) createWeb(context, 465);
}

void setUpSavedFloor(GameContext& context) {
  Wp1& s = context.wp1;
  if (s.monsterhp <= 0) {
    s.stage += 1;
    s.monsterhp = floorHp(s.stage, s.option[stat::kMonsterHp]);
    rollMonsterKind(context);
  } else if (s.monsternum == 4) {
    createWeb(context, 466);
  }
}

// Walking right, the hero meets intouch first; the 321 units on to outtouch leave time for the
// screen to darken.
void createMarkers(GameContext& context) {
  Object& in = context.world.create<Marker>(context, kinds::intouch);
  in.x = 745;
  in.y = 330;
  Object& out = context.world.create<Marker>(context, kinds::outtouch);
  out.x = 1066;
  out.y = 330;
}

void startDarkening(GameContext& context) {
  if (Character* hero = findCharacter(context.world)) {
    hero->bfade = 0;
    hero->fadep = 1;
  }
  // With the marker gone, no later contact can set bfade back to 0.
  context.world.destroyAll(kinds::intouch);
}

void changeFloor(GameContext& context) {
  Wp1& s = context.wp1;
  s.stage += 1;
  if (s.highstage < s.stage) s.highstage = s.stage;
  s.plusstage += 1;
  setBackdrop(context);
  party::placeBehind(context.world, kFloorEntryX);
  // Movement 1 lets the stop zone in Character::onStep halt the hero for the next fight.
  s.movement = 1;
  if (Character* hero = findCharacter(context.world)) {
    hero->bfade = 1;
    hero->mfade = 1;
    hero->fadep = 0;
  }
  s.tmonsterhp = floorHp(s.stage, s.option[stat::kMonsterHp]);
  s.monsterhp = s.tmonsterhp;
  s.hppixel = kHpBarWidth;
  // The roll must precede setHitPoint, which measures the new monster's picture.
  rollMonsterKind(context);
  context.platform.random.reseed();
  setHitPoint(context);
  postScores(context);
  context.world.destroyAll(kinds::outtouch);
}

}  // namespace delve
