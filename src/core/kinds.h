// Every kind of object the game creates, once. Code names a kind through these constants (and the
// numbered families through their arrays, indexed from 1 as the game numbers them), never by
// building the name; the state dump names objects by these kinds, and a test holds the live objects
// of long runs against kKinds.
#pragma once

#include <array>
#include <span>
#include <string_view>

namespace delve::kinds {

// A numbered family: slot 0 is unused, so that member n is family[n].
template <std::size_t N>
using Family = std::array<std::string_view, N + 1>;

// main screen
inline constexpr std::string_view above = "above";
inline constexpr std::string_view func = "func";
inline constexpr std::string_view wp1 = "wp1";
inline constexpr Family<5> tab = {"", "pickax", "clothes", "booty", "quest", "cashshop"};
inline constexpr std::string_view menu = "menu";
inline constexpr std::string_view selfsave = "selfsave";
inline constexpr std::string_view object37 = "object37";
inline constexpr std::string_view fadesprite = "fadesprite";
inline constexpr std::string_view startback = "startback";
inline constexpr std::string_view monster_1 = "monster_1";

// battle
inline constexpr std::string_view character = "character";
inline constexpr std::string_view cha_torso = "cha_torso";
inline constexpr std::string_view cha_pant = "cha_pant";
inline constexpr std::string_view spiderweb = "spiderweb";
inline constexpr std::string_view intouch = "intouch";
inline constexpr std::string_view outtouch = "outtouch";
inline constexpr std::string_view damage_ = "damage_";
inline constexpr std::string_view userdamage_ = "userdamage_";
inline constexpr Family<8> booty = {"",        "booty_1", "booty_2", "booty_3", "booty_4",
                                    "booty_5", "booty_6", "booty_7", "booty_8"};
// Small items exist for tiers 2..8, rare items for tiers 7 and 8.
inline constexpr Family<8> smallBooty = {"",         "",         "booty_2_", "booty_3_", "booty_4_",
                                         "booty_5_", "booty_6_", "booty_7_", "booty_8_"};
inline constexpr Family<8> rareBooty = {"", "", "", "", "", "", "", "booty_7__", "booty_8__"};
inline constexpr std::string_view jem_ = "jem_";

// panels
inline constexpr Family<5> panel = {"", "scroll1_", "scroll2_", "scroll3_", "scroll4_", "scroll5_"};
inline constexpr Family<5> panelDraw = {
    "", "scroll1draw", "scroll2draw", "scroll3draw", "scroll4draw", "scroll5draw"};

// ore market
inline constexpr std::string_view sellcheck1 = "sellcheck1";
inline constexpr std::string_view sellcheck10 = "sellcheck10";
inline constexpr std::string_view sellcheck100 = "sellcheck100";
inline constexpr std::string_view sellcheck1000 = "sellcheck1000";
inline constexpr std::string_view totalsell = "totalsell";
inline constexpr Family<8> sell = {"",      "sell1", "sell2", "sell3", "sell4",
                                   "sell5", "sell6", "sell7", "sell8"};
inline constexpr Family<8> lock = {"",      "lock1", "lock2", "lock3", "lock4",
                                   "lock5", "lock6", "lock7", "lock8"};

// weapon and armour (panel 2, upper half)
inline constexpr std::string_view weaponbuy = "weaponbuy";
inline constexpr std::string_view weaponleft = "weaponleft";
inline constexpr std::string_view weaponright = "weaponright";
inline constexpr std::string_view imiweaponbuy = "imiweaponbuy";
inline constexpr std::string_view headbuy = "headbuy";
inline constexpr std::string_view headleft = "headleft";
inline constexpr std::string_view headright = "headright";
inline constexpr std::string_view torsobuy = "torsobuy";
inline constexpr std::string_view torsoleft = "torsoleft";
inline constexpr std::string_view torsoright = "torsoright";
inline constexpr std::string_view pantbuy = "pantbuy";
inline constexpr std::string_view pantleft = "pantleft";
inline constexpr std::string_view pantright = "pantright";

// buildings (panel 4)
inline constexpr Family<9> buildingbuy = {"",
                                          "buildingbuy1",
                                          "buildingbuy2",
                                          "buildingbuy3",
                                          "buildingbuy4",
                                          "buildingbuy5",
                                          "buildingbuy6",
                                          "buildingbuy7",
                                          "buildingbuy8",
                                          "buildingbuy9"};
// accessories: ring, earring, shoulder piece, pendant
inline constexpr Family<4> rerollButton = {"", "ringopt", "earingopt", "shoulderopt", "pendantopt"};
inline constexpr Family<4> wearToggle = {"", "getring", "getearing", "getshoulder", "getpendant"};

// mines
inline constexpr Family<2> mineKey = {"", "mine1", "mine2"};
inline constexpr std::string_view mineback = "mineback";
// shop and pets
inline constexpr Family<13> shop = {"",      "shop1", "shop2", "shop3",  "shop4",  "shop5",  "shop6",
                                    "shop7", "shop8", "shop9", "shop10", "shop11", "shop12", "shop13"};
inline constexpr Family<4> potionIcon = {"", "potion1t", "potion2t", "potion3t", "potion4t"};
inline constexpr Family<6> pet = {"", "pet_1", "pet_2", "pet_3", "pet_4", "pet_5", "pet_6"};

// popups: the confirm button of confirmation K is accept[K] (5 has none)
inline constexpr std::string_view qpopup = "qpopup";
inline constexpr std::string_view normalaccept = "normalaccept";
inline constexpr Family<7> accept = {"",        "accept1", "accept2", "accept3",
                                     "accept4", "",        "accept6", "accept7"};
inline constexpr std::string_view cancelb = "cancelb";

// menu
inline constexpr std::string_view menupopup = "menupopup";
inline constexpr std::string_view close = "close";
inline constexpr std::string_view statb = "statb";
inline constexpr std::string_view rankb = "rankb";
inline constexpr std::string_view faceb = "faceb";
inline constexpr std::string_view resetb = "resetb";
inline constexpr std::string_view soundb = "soundb";
inline constexpr std::string_view errorb = "errorb";
inline constexpr std::string_view tutob = "tutob";
inline constexpr std::string_view statdraw = "statdraw";
inline constexpr std::string_view tuto = "tuto";
inline constexpr std::string_view accept8 = "accept8";

// One row of the list: a kind or a family of kinds, and what it is.
struct KindRow {
  std::span<const std::string_view> kinds;
  std::string_view what;
};

// clang-format off
inline constexpr KindRow kKinds[] = {
    {{&above, 1}, "the battle area: backdrop and tap target"},
    {{&func, 1}, "text tables, popup text, back key"},
    {{&wp1, 1}, "game state: start-up, timers, clock, battle and HUD drawing"},
    {tab, "tab buttons 1..5: ore market, gear, mines, buildings, shop"},
    {{&menu, 1}, "menu button"},
    {{&selfsave, 1}, "save button"},
    {{&object37, 1}, "HUD strip"},
    {{&fadesprite, 1}, "fade overlay above the hero"},
    {{&startback, 1}, "start-up cover"},
    {{&monster_1, 1}, "fixed battle-scene object without behaviour"},
    {{&character, 1}, "hero head layer; drives the walk"},
    {{&cha_torso, 1}, "hero torso layer"},
    {{&cha_pant, 1}, "hero legs layer"},
    {{&spiderweb, 1}, "web of monster kind 4"},
    {{&intouch, 1}, "first floor marker"},
    {{&outtouch, 1}, "second floor marker"},
    {{&damage_, 1}, "floating number of an automatic hit"},
    {{&userdamage_, 1}, "floating number of a tap"},
    {booty, "tier items 1..8"},
    {smallBooty, "small items 2..8"},
    {rareBooty, "rare items 7 and 8"},
    {{&jem_, 1}, "crystal item"},
    {panel, "panels 1..5 (3 is fixed)"},
    {panelDraw, "drawing layers of panels 1..5"},
    {{&sellcheck1, 1}, "lot size 1"},
    {{&sellcheck10, 1}, "lot size 10"},
    {{&sellcheck100, 1}, "lot size 100"},
    {{&sellcheck1000, 1}, "lot size 1000"},
    {{&totalsell, 1}, "sell all open tiers"},
    {sell, "sell a lot of ore 1..8"},
    {lock, "sale locks of ore 1..8"},
    {{&weaponbuy, 1}, "buy a weapon level"},
    {{&weaponleft, 1}, "previous weapon look"},
    {{&weaponright, 1}, "next weapon look"},
    {{&imiweaponbuy, 1}, "buy an imitation weapon grade"},
    {{&headbuy, 1}, "helmet upgrade attempt"},
    {{&headleft, 1}, "previous helmet look"},
    {{&headright, 1}, "next helmet look"},
    {{&torsobuy, 1}, "body armour upgrade attempt"},
    {{&torsoleft, 1}, "previous body armour look"},
    {{&torsoright, 1}, "next body armour look"},
    {{&pantbuy, 1}, "trousers upgrade attempt"},
    {{&pantleft, 1}, "previous trousers look"},
    {{&pantright, 1}, "next trousers look"},
    {buildingbuy, "buy a building of rows 1..9"},
    {rerollButton, "potential rerolls of the four accessories"},
    {wearToggle, "wear toggles of the four accessories"},
    {mineKey, "mine keys 1 and 2"},
    {{&mineback, 1}, "the mine picture, tapped during a visit"},
    {shop, "shop rows 1..13: social rewards, potions, pets"},
    {potionIcon, "HUD icons of running potions 1..4"},
    {pet, "followers of pets 1..6"},
    {{&qpopup, 1}, "message box"},
    {{&normalaccept, 1}, "OK of a notice"},
    {accept, "confirm buttons: 1..4 rerolls, 6 rebirth, 7 quit"},
    {{&cancelb, 1}, "cancel of a confirmation"},
    {{&menupopup, 1}, "menu board (the statistics board too)"},
    {{&close, 1}, "closes the menu"},
    {{&statb, 1}, "menu: statistics"},
    {{&rankb, 1}, "menu: leaderboards"},
    {{&faceb, 1}, "menu: the maker's page"},
    {{&resetb, 1}, "menu: rebirth"},
    {{&soundb, 1}, "menu: sound switch"},
    {{&errorb, 1}, "menu: the game's store page"},
    {{&tutob, 1}, "menu: tutorial"},
    {{&statdraw, 1}, "statistics screen"},
    {{&tuto, 1}, "tutorial page"},
    {{&accept8, 1}, "OK of the tutorial"},
};
// clang-format on

// Calls `visit` with every listed kind (the unused slots of the families left out).
template <class Visit>
void forEachKind(Visit visit) {
  for (const KindRow& row : kKinds)
    for (std::string_view kind : row.kinds)
      if (!kind.empty()) visit(kind);
}

}  // namespace delve::kinds
