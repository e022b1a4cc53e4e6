// wp1: the game state. Every value that lives longer than one handler, under the names the rest
// of the game uses. Numbered families are arrays indexed from 1 (m[1] .. m[8]) so that the code
// reads as m1 .. m8; slot 0 of those arrays is unused. Default member values are the new-game values.
#pragma once

#include <array>

#include "core/stats.h"

namespace delve {

// One accessory's fields: ringop1 is ring.op1, ifring is ring.worn, ringlv is ring.lv.
struct Accessory {
  double op1 = 0, op2 = 0;        // stat index of potential 1 and 2 (0: never rerolled)
  double index1 = 0, index2 = 0;  // signed amounts of potential 1 and 2
  double worn = 0;                // ifring, ifearing, ifshoulder, ifpendant
  double lv = 1;                  // grade 1..10

  bool operator==(const Accessory&) const = default;
};

inline constexpr int kStatCount = 13;
inline constexpr std::array<double, kStatCount> kNewGameStats = {0,  0,   0,   140, 100, 10, 0,
                                                                 30, 100, 100, 0,   100, 100};
inline constexpr std::array<double, 9> kOrePrices = {0,     2,       15,        150,          3000,
                                                     60000, 2000000, 100000000, 10000000000.0};

struct Wp1 {
  // Progress and the monster on the floor
  double stage = 1;
  double highstage = 0;
  double plusstage = 0;
  double restartdamage = 0;
  double monsternum = 1;
  double monsterhp = 25;
  double tmonsterhp = 0;  // set by start-up from the floor HP formula

  // Currencies
  double money = 0;
  double crystal = 0;

  // Ore, sale locks and unit prices (index 1..8)
  std::array<double, 9> m{};
  std::array<double, 9> ml{};
  std::array<double, 9> sellm = kOrePrices;

  // Weapon and armour
  double weaponlevel = 0;
  double weaponskin = 0;
  double weapondamage = 10;
  double imiweaponlevel = 0;
  double head = 1, torso = 1, pant = 1;
  double headskin = 1, torsoskin = 1, pantskin = 1;

  // Accessories
  Accessory ring, earing, shoulder, pendant;

  // Pets (pet1lv .. pet6lv as petlv[1] .. petlv[6])
  std::array<double, 7> petlv{};

  // Potions (potion1 .. potion4, potion1time .. potion4time)
  std::array<double, 5> potion{};
  std::array<double, 5> potiontime{};

  // Mines
  double mine1cool = 36000, mine2cool = 36000;
  double mine2open = 0;
  double mine1start = 0;
  double minefade = 1;

  // Buildings (build0 .. build9) and the income counter
  std::array<double, 10> build{};
  double buildt = 150;

  // Social rewards
  double facebook = 0, playstore = 0, friendcc = 0;

  // The fight in progress
  double movement = 1;
  double hitmovement = 0;
  double bonushit = 0;
  double damage1 = 10;
  double realdamage = 10;
  double criticalfont = 2;
  double damagex = 0, damagey = 0;
  double hppixel = 121;
  double hit1x = 0, hit1y = 0, weaponangle = 0, hitsubimg = 0;
  double monsterspeed = 0;
  double speedvar = 6;
  double stress = 600;
  double stresslv = 0;

  // Interface state
  double onpopup = 1;
  double popup = 0;
  double popupm = 0;
  double menuup = 0;
  double sound = 1;
  double ads = 0;

  // The stat table
  std::array<double, kStatCount> option = kNewGameStats;

  bool operator==(const Wp1&) const = default;

  // Accessory k = 1 ring, 2 earring, 3 shoulder piece, 4 pendant.
  Accessory& accessory(int k) { return this->*accessoryField(k); }
  const Accessory& accessory(int k) const { return this->*accessoryField(k); }
  static Accessory Wp1::*accessoryField(int k) {
    constexpr Accessory Wp1::*all[] = {&Wp1::ring, &Wp1::earing, &Wp1::shoulder, &Wp1::pendant};
    return all[k - 1];
  }
};

}  // namespace delve
