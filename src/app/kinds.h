// Every kind of object the game creates, once, with what it is. The state dump names objects by
// these kinds; a test holds the live objects of long runs against this list.
#pragma once

#include <string_view>

namespace delve {

// Pairs the name under which an object is created with a short description for a reader. The rows
// are constant data built at compile time, and both columns view string literals, so nothing here
// allocates, and a copied row stays valid for the whole run. A kind is the string that a class
// hands to its base constructor, as FuncObject does with "func" and MonsterPlaceholder with
// "monster_1". The two spellings must therefore change together, since the compiler does not
// compare them.
struct KindRow {
  // Compare it whole, never by prefix: "booty" is a tab, "booty_7" a tier item, "booty_7_" a small
  // item and "booty_7__" a rare one, so the trailing underscores carry meaning.
  std::string_view kind;
  std::string_view what;
};

// The array takes its length from its rows and has no end marker, so walk it with a range loop or
// std::size. Numbering has gaps: small items start at 2, rare ones at 7, and the confirmations go
// from accept4 to accept6, so a name built from a counter may have no row. A repeated kind would
// still compile.
inline constexpr KindRow kKinds[] = {
    // main screen
    {"above", "the battle area: backdrop and tap target"},
    {"func", "text tables, popup text, back key"},
    {"wp1", "game state: start-up, timers, clock, battle and HUD drawing"},
    {"pickax", "tab 1: ore market"},
    {"clothes", "tab 2: weapon, armour, accessories"},
    {"booty", "tab 3: mines"},
    {"quest", "tab 4: buildings"},
    {"cashshop", "tab 5: shop and pets"},
    {"menu", "menu button"},
    {"selfsave", "save button"},
    {"object37", "HUD strip"},
    {"fadesprite", "fade overlay above the hero"},
    {"startback", "start-up cover"},
    {"monster_1", "fixed battle-scene object without behaviour"},
    // battle
    {"character", "hero head layer; drives the walk"},
    {"cha_torso", "hero torso layer"},
    {"cha_pant", "hero legs layer"},
    {"spiderweb", "web of monster kind 4"},
    {"intouch", "first floor marker"},
    {"outtouch", "second floor marker"},
    {"damage_", "floating number of an automatic hit"},
    {"userdamage_", "floating number of a tap"},
    {"booty_1", "tier item 1"},
    {"booty_2", "tier item 2"},
    {"booty_3", "tier item 3"},
    {"booty_4", "tier item 4"},
    {"booty_5", "tier item 5"},
    {"booty_6", "tier item 6"},
    {"booty_7", "tier item 7"},
    {"booty_8", "tier item 8"},
    {"booty_2_", "small item 2"},
    {"booty_3_", "small item 3"},
    {"booty_4_", "small item 4"},
    {"booty_5_", "small item 5"},
    {"booty_6_", "small item 6"},
    {"booty_7_", "small item 7"},
    {"booty_8_", "small item 8"},
    {"booty_7__", "rare item 7"},
    {"booty_8__", "rare item 8"},
    {"jem_", "crystal item"},
    // panels
    {"scroll1_", "panel 1"},
    {"scroll2_", "panel 2"},
    {"scroll3_", "panel 3 (fixed)"},
    {"scroll4_", "panel 4"},
    {"scroll5_", "panel 5"},
    {"scroll1draw", "panel 1 drawing layer"},
    {"scroll2draw", "panel 2 drawing layer"},
    {"scroll3draw", "panel 3 drawing layer"},
    {"scroll4draw", "panel 4 drawing layer"},
    {"scroll5draw", "panel 5 drawing layer"},
    // ore market
    {"sellcheck1", "lot size 1"},
    {"sellcheck10", "lot size 10"},
    {"sellcheck100", "lot size 100"},
    {"sellcheck1000", "lot size 1000"},
    {"totalsell", "sell all open tiers"},
    {"sell1", "sell a lot of ore 1"},
    {"sell2", "sell a lot of ore 2"},
    {"sell3", "sell a lot of ore 3"},
    {"sell4", "sell a lot of ore 4"},
    {"sell5", "sell a lot of ore 5"},
    {"sell6", "sell a lot of ore 6"},
    {"sell7", "sell a lot of ore 7"},
    {"sell8", "sell a lot of ore 8"},
    {"lock1", "sale lock of ore 1"},
    {"lock2", "sale lock of ore 2"},
    {"lock3", "sale lock of ore 3"},
    {"lock4", "sale lock of ore 4"},
    {"lock5", "sale lock of ore 5"},
    {"lock6", "sale lock of ore 6"},
    {"lock7", "sale lock of ore 7"},
    {"lock8", "sale lock of ore 8"},
    // popups
    {"qpopup", "message box"},
    {"normalaccept", "OK of a notice"},
    {"accept1", "confirm: ring reroll"},
    {"accept2", "confirm: earring reroll"},
    {"accept3", "confirm: shoulder reroll"},
    {"accept4", "confirm: pendant reroll"},
    {"accept6", "confirm: rebirth"},
    {"accept7", "confirm: quit"},
    {"cancelb", "cancel of a confirmation"},
};

}  // namespace delve
