// A run well into the game, for the strategies' tests and their benchmark: deep floors, buildings,
// gear, pets and an accessory, crystals to spend.
#pragma once

#include "core/wp1.h"

namespace delve {

inline Wp1 lateSave() {
  Wp1 w;
  w.stage = w.highstage = 620;
  w.plusstage = 900;
  w.money = 5e9;
  w.crystal = 400;
  w.weaponlevel = w.weaponskin = 200;
  w.imiweaponlevel = 3;
  w.head = w.torso = w.pant = 5;
  w.headskin = w.torsoskin = w.pantskin = 5;
  w.build = {500, 500, 500, 400, 200, 50, 0, 0, 0, 0};
  w.petlv = {0, 5, 3, 2, 0, 0, 0};
  w.ring = {.op1 = 4, .op2 = 7, .index1 = 6, .index2 = 3, .worn = 1, .lv = 3};
  w.mine1cool = 100;
  w.m = {0, 5000, 3000, 1000, 500, 100, 10, 0, 0};
  return w;
}

}  // namespace delve
