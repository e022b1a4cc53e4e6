// The steps of wp1's start-up and timers that belong to the game core. The game runs them in their
// order among the steps of the other subsystems.
#pragma once

#include "core/game_context.h"

namespace delve {

// Every field to its creation value, and the monster animation's first tick.
void resetState(GameContext& context);
// The start-up cover `startback`, which keeps input shut for 90 frames.
void createStartCover(GameContext& context);
// Loads the save into wp1. A save that neither loads nor has a backup that does ends the program
// after this frame; the player is told where a save that could not be loaded was kept.
void loadSave(GameContext& context);
// The monster's full hit points on the current floor.
void setFullHp(Wp1& wp1);
// A potion in force at the last save is simply over: its flag goes and its bonus comes off.
void takeOutSavedPotions(Wp1& wp1);
// The walk speed of start-up and rebirth (rounded down).
void setStartWalkSpeed(Wp1& wp1);
// weapondamage, the attack value and the current swing's damage from the weapon level.
void deriveAttack(Wp1& wp1);
// The HP bar's width from the monster's hit points.
void setHpBar(Wp1& wp1);
// The autosave tick's first run, 300 frames on.
void startAutosave(GameContext& context);
// The end of start-up, 90 frames on.
void scheduleEndOfStartUp(GameContext& context);
// A saved sound switch that is off silences its sounds before anything plays.
void applySavedSilence(GameContext& context);

// wp1's timer handlers of the core.
void flipMonsterPicture(GameContext& context);
void autosaveTick(GameContext& context);
void writeSave(GameContext& context);

}  // namespace delve
