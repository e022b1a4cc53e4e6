// wp1: the game state. Every value that lives longer than one handler, under the names the rest
// of the game uses. Numbered families are arrays indexed from 1 (m[1] .. m[8]) so that the code
// reads as m1 .. m8; slot 0 of those arrays is unused. The new-game value of every field, its save
// key and the range it stays in are rows of the field table (core/wp1_fields.h): a new Wp1 takes
// its values from there.
#pragma once

#include <array>

#include "core/stats.h"

namespace delve {

// One accessory's fields: ringop1 is ring.op1, ifring is ring.worn, ringlv is ring.lv.
struct Accessory {
  double op1{}, op2{};        // stat index of potential 1 and 2 (0: never rerolled)
  double index1{}, index2{};  // signed amounts of potential 1 and 2
  double worn{};              // ifring, ifearing, ifshoulder, ifpendant
  double lv{};                // grade 1..10

  bool operator==(const Accessory&) const = default;
};

inline constexpr int kStatCount = 13;

struct Wp1 {
  // The new game: every field at its table's new-game value (slot 0 of the families at 0).
  Wp1();

  // Progress and the monster on the floor
  double stage{};
  double highstage{};
  double plusstage{};
  double restartdamage{};
  double monsternum{};
  double monsterhp{};
  double tmonsterhp{};  // set by start-up from the floor HP formula

  // Currencies
  double money{};
  double crystal{};

  // Ore, sale locks and unit prices (index 1..8)
  std::array<double, 9> m{};
  std::array<double, 9> ml{};
  std::array<double, 9> sellm{};

  // Weapon and armour
  double weaponlevel{};
  double weaponskin{};
  double weapondamage{};
  double imiweaponlevel{};
  double head{}, torso{}, pant{};
  double headskin{}, torsoskin{}, pantskin{};

  // Accessories
  Accessory ring, earing, shoulder, pendant;

  // Pets (pet1lv .. pet6lv as petlv[1] .. petlv[6])
  std::array<double, 7> petlv{};

  // Potions (potion1 .. potion4, potion1time .. potion4time)
  std::array<double, 5> potion{};
  std::array<double, 5> potiontime{};

  // Mines
  double mine1cool{}, mine2cool{};
  double mine2open{};
  double mine1start{};
  double minefade{};

  // Buildings (build0 .. build9) and the income counter
  std::array<double, 10> build{};
  double buildt{};

  // Social rewards
  double facebook{}, playstore{}, friendcc{};

  // The fight in progress
  double movement{};
  double hitmovement{};
  double bonushit{};
  double damage1{};
  double realdamage{};
  double criticalfont{};
  double damagex{}, damagey{};
  double hppixel{};
  double hit1x{}, hit1y{}, weaponangle{}, hitsubimg{};
  double monsterspeed{};
  double speedvar{};
  double stress{};
  double stresslv{};

  // Interface state
  double onpopup{};
  double popup{};
  double popupm{};
  double menuup{};
  double sound{};
  double ads{};

  // The stat table
  std::array<double, kStatCount> option{};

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
