/*
 * Prepares wp1 for play and keeps it saved afterwards. The steps pass their results on through
 * wp1's fields, so those that derive values need the loaded levels and options in place first.
 * Once started, the autosave keeps itself going: each tick arms the next one and a separate write
 * timer.
 */
#include "core/start_up.h"

#include "core/formulas.h"
#include "core/potions.h"
#include "core/sounds.h"
#include "core/start_cover.h"
#include "core/stats.h"

namespace delve {

void resetState(GameContext& context) {
  // This wipes the whole state, so it must come before loadSave, which sets only the saved fields.
  context.wp1 = Wp1{};
  context.state->setTimer(wp1timers::kMonsterAnimation, 15);
}

void createStartCover(GameContext& context) {
  context.world.create<StartCover>(context);
}

namespace {

void tellPlayerOfKeptSave(GameContext& context) {
  // takeNotice empties the notice as it returns it, so calling this after every load and write
  // still tells the player once.
  if (std::string notice = context.saveFile.takeNotice(); !notice.empty())
    context.platform.system.tellPlayer(notice);
}

}  // namespace

void loadSave(GameContext& context) {
  if (!context.saveFile.load(context.wp1)) context.platform.system.fail(context.saveFile.stopReason());
  tellPlayerOfKeptSave(context);
}

void setFullHp(Wp1& s) {
  s.tmonsterhp = floorHp(s.stage, s.option[stat::kMonsterHp]);
}

void takeOutSavedPotions(Wp1& s) {
  for (int k = 1; k <= kPotionCount; ++k) {
    if (s.potion[k] == 1) {
      // Clearing the flag along with the bonus makes a second call harmless: the bonus cannot come
      // off twice.
      s.potion[k] = 0;
      s.option[kPotions[k].stat] -= kPotions[k].bonus;
    }
  }
}

void setStartWalkSpeed(Wp1& s) {
  s.speedvar = walkSpeedDown(s.option[stat::kMoveSpeed]);
}

void deriveAttack(Wp1& s) {
  s.weapondamage = weapondamageFor(s.weaponlevel);
  s.damage1 = attackValue(s);
  s.realdamage = s.damage1;
}

void setHpBar(Wp1& s) {
  // Needs tmonsterhp from setFullHp, as the bar relates current to full hit points.
  s.hppixel = hpPixel(s.monsterhp, s.tmonsterhp);
}

void startAutosave(GameContext& context) {
  context.state->setTimer(wp1timers::kAutosaveTick, 300);
}

void scheduleEndOfStartUp(GameContext& context) {
  context.state->setTimer(wp1timers::kEndOfStartUp, 90);
}

void applySavedSilence(GameContext& context) {
  if (context.wp1.sound == 0)
    for (int sound : sounds::kSwitched) context.platform.audio.setVolume(sound, 0);
}

void flipMonsterPicture(GameContext& context) {
  context.wp1.monsterspeed = context.wp1.monsterspeed == 0 ? 1 : 0;
  context.state->setTimer(wp1timers::kMonsterAnimation, 15);
}

void autosaveTick(GameContext& context) {
  context.state->setTimer(wp1timers::kAutosaveTick, 300);
  // The write runs from its own timer one frame later, not inside this tick.
  context.state->setTimer(wp1timers::kSaveWrite, 1);
}

void writeSave(GameContext& context) {
  // The result is not needed here: SaveFile reports failures itself and a later tick writes again.
  // A write can also leave a notice, since a damaged file is moved aside before the first one.
  context.saveFile.write(context.wp1);
  tellPlayerOfKeptSave(context);
}

}  // namespace delve
