#include "game/wiring.h"

#include "battle/attack_cycle.h"
#include "battle/battle_drawing.h"
#include "battle/floor.h"
#include "battle/hero.h"
#include "battle/party.h"
#include "core/potions.h"
#include "core/sounds.h"
#include "core/start_up.h"
#include "economy/accessories.h"
#include "economy/buildings.h"
#include "economy/equipment_panel.h"
#include "economy/mines.h"
#include "economy/ore_market.h"
#include "economy/pets.h"
#include "economy/rebirth.h"
#include "economy/shop.h"
#include "services/adverts.h"
#include "services/leaderboards.h"
#include "ui/answers_drawing.h"
#include "ui/hud.h"
#include "ui/panels.h"
#include "ui/popup.h"

namespace delve {
namespace {

// wp1's start-up, in its order.
void startUpWp1(GameContext& c) {
  Wp1& s = c.wp1;
  resetState(c);  // every field to its new-game value
  createStartCover(c);
  createHero(c);
  loadSave(c);
  c.platform.random.reseed();
  dressHero(c);            // the saved armour looks
  setUpSavedFloor(c);      // the floor after a saved kill, and the web of monster kind 4
  setFullHp(s);            // the monster's full hit points on that floor
  takeOutSavedPotions(s);  // a potion saved in force is over
  setStartWalkSpeed(s);    // the hero stands until the end of start-up
  party::setHeroSpeed(c.world, 0);
  deriveAttack(s);  // the weapon damage and the attack value from the saved levels
  setHitPoint(c);   // where numbers and loot appear, from the monster's picture
  startAutosave(c);
  setHpBar(s);
  setBackdrop(c);
  scheduleEndOfStartUp(c);  // 90 frames on: endStartUp
  applySavedSilence(c);     // the sound switch as saved
  signIn(c);
  // A new game shows the first fight where to tap.
  c.feedback.tapHint = !c.saveFile.foundSave();
}

// The end of start-up, on wp1's timer kEndOfStartUp 90 frames after the start.
void endStartUp(GameContext& c) {
  setUpBanner(c);
  party::setHeroSpeed(c.world, c.wp1.speedvar);  // the hero starts walking
  createFollowers(c);                            // the owned pets
  c.platform.audio.loop(sounds::kBacksound);
  setUpInterstitial(c);
}

void drawWp1(GameContext& c, Canvas& canvas) {
  drawBattle(c, canvas);
  drawSceneAnswers(c, canvas);
  drawHud(c, canvas);
}

// clang-format off
constexpr TimerRow kWp1Timers[] = {
    {.timer = wp1timers::kAttackStep, .run = runAttackStep},
    {.timer = wp1timers::kInterstitial, .run = runInterstitialTimer},
    {.timer = wp1timers::kRerollRecompute, .run = recomputeForAccessories},
    {.timer = wp1timers::kMonsterAnimation, .run = flipMonsterPicture},
    {.timer = wp1timers::kEndOfStartUp, .run = endStartUp},
    {.timer = wp1timers::kBonusHitAndDeathCheck, .run = runBonusHitAndDeathCheck},
    {.timer = wp1timers::kMineVisitEnd, .run = endMineVisit},
    {.timer = wp1timers::kAutosaveTick, .run = autosaveTick},
    {.timer = wp1timers::kSaveWrite, .run = writeSave},
};
// clang-format on

// func's timers: the potions' expiry.
// clang-format off
constexpr TimerRow kFuncTimers[] = {
    {.timer = kPotions[1].expiryTimer, .run = potionExpiry<1>},
    {.timer = kPotions[2].expiryTimer, .run = potionExpiry<2>},
    {.timer = kPotions[3].expiryTimer, .run = potionExpiry<3>},
    {.timer = kPotions[4].expiryTimer, .run = potionExpiry<4>},
};
// clang-format on

const Wp1Wiring kWp1Wiring{.startUp = startUpWp1, .timers = kWp1Timers, .draw = drawWp1};

}  // namespace

const Wp1Wiring& wp1Wiring() {
  return kWp1Wiring;
}

void plugInFeatures(Screen& screen) {
  screen.panel(1) = {.createControls = createOreMarket, .draw = drawOreMarket};
  screen.panel(2) = {
      .createControls = createEquipment, .draw = drawEquipment, .createDrawing = createEquipmentDrawing};
  screen.panel(3) = {.createControls = createMines, .draw = drawMines};
  screen.panel(4) = {.createControls = createBuildings, .draw = drawBuildings};
  screen.panel(5) = {.createControls = createShop, .draw = drawShop};
  for (const AccessoryRow& row : kAccessories) screen.confirmation(row.confirmation) = {.run = row.confirm};
  screen.confirmation(Confirmation::kRebirth) = {.run = rebirth, .closesPopup = true};
  screen.confirmation(Confirmation::kQuit) = {.run = quitGame, .closesPopup = false};
  screen.funcTimers = kFuncTimers;
  screen.openLeaderboards = openLeaderboards;
}

}  // namespace delve
