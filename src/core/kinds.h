// Every kind of object the game creates, once: one row of DELVE_KINDS each, which makes both its
// constant and its entry in the list that the state dump and the tests walk. Code names a kind
// through these constants (and the numbered families through theirs, indexed from 1 as the game
// numbers them), never by building the name. A numbered family takes its size from the table of
// its feature where core has it (a row added to the buildings table gets its buy button's kind).
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

#include "core/building_table.h"

namespace delve::kinds {

// The ore tiers 1..8, whose sell buttons, locks and loot items are families.
inline constexpr std::size_t kOreTierCount = 8;

// A family of kinds with names of their own; slot 0 is unused, so that member n is family[n].
template <std::size_t N>
struct Names {
  // Views of the text passed in, here string literals, so the family owns no characters. A member
  // passed as "" keeps its number without naming a kind, as number 5 of `accept` does.
  std::array<std::string_view, N + 1> names;
  // The leading "" takes slot 0, so the first argument becomes member 1: `tab` gets "pickax" in
  // slot 1 and "cashshop" in slot 5. Fewer than N names would leave empty views at the end, and
  // more than N do not compile.
  template <class... Name>
  constexpr Names(Name... given) : names{"", given...} {}
  // The index is not checked: n must lie in 0..N, and 0 gives the empty name.
  constexpr std::string_view operator[](std::size_t n) const { return names[n]; }
  // Counts slot 0 too, so `tab` with its five names has size 6, and a loop over the members runs
  // from 1 while n < size().
  constexpr std::size_t size() const { return names.size(); }
  // Iteration starts at the empty slot 0, so a caller that walks the family has to pass over empty
  // names, as forEachKind does.
  constexpr auto begin() const { return names.begin(); }
  constexpr auto end() const { return names.end(); }
  // The span points at this object's array and holds slot 0 as well; it is valid only as long as
  // the family lives.
  constexpr std::span<const std::string_view> all() const { return names; }
};

// A family whose member n is prefix + n + suffix, from member `first` on (the ones below it are
// empty). It points into itself, so it is only ever a constant of its own, never copied.
template <std::size_t N>
struct Numbered {
  // Room for prefix, number and suffix together; no terminating zero is needed, because the views
  // carry their lengths. The constructor does not test this limit itself, but the families are
  // constexpr, so a name that ran past it would stop the build.
  static constexpr std::size_t kLongest = 24;
  // Owns the characters of the composed names, row n for member n. The zero fill also gives the
  // unused tail of each row a value, which a constexpr object needs.
  std::array<std::array<char, kLongest>, N + 1> text{};
  // Views into `text` of this same object. The slots that the constructor does not reach stay
  // empty, and that is how a reader recognises a number without a kind.
  std::array<std::string_view, N + 1> names{};
  // Composes the names during compilation. With N = 8, prefix "booty_", suffix "_" and first = 2,
  // slots 0 and 1 stay empty, slot 2 becomes "booty_2_" and slot 8 "booty_8_". `first` has to be
  // at least 1: the digit loop writes nothing for 0, so slot 0 would get a name without a number.
  constexpr Numbered(std::string_view prefix, std::string_view suffix = "", std::size_t first = 1) {
    // Skipped members keep their slots instead of moving the others down, so that an index means
    // the same tier in `booty`, `smallBooty` and `rareBooty`.
    for (std::size_t n = first; n <= N; ++n) {
      // The next free position in row n; once the suffix is written it is also the length of the
      // name.
      std::size_t at = 0;
      for (char c : prefix) text[n][at++] = c;
      // Holds the number's digits, lowest first. Four places are enough for members up to 9999.
      char digits[4]{};
      std::size_t count = 0;
      // Division yields the last digit first, so the digits are collected here and written out
      // backwards by the next loop. For n = 13 this stores '3' and then '1', count becomes 2, and
      // the name receives "13".
      for (std::size_t v = n; v > 0; v /= 10) digits[count++] = static_cast<char>('0' + v % 10);
      while (count > 0) text[n][at++] = digits[--count];
      // The suffix is what keeps families with the same prefix apart: tier 7 is "booty_7" in
      // `booty`, "booty_7_" in `smallBooty` and "booty_7__" in `rareBooty`.
      for (char c : suffix) text[n][at++] = c;
      // Set last, because the length is known only now. The view covers exactly the characters
      // written and leaves out the zeros behind them.
      names[n] = std::string_view(text[n].data(), at);
    }
  }
  // A member-wise copy would take over views that still point into the source's `text`, and they
  // would dangle once the source was gone. Declaring this also keeps the compiler from supplying a
  // move constructor.
  Numbered(const Numbered&) = delete;
  // Assignment would leave the views on the other object's characters in the same way.
  Numbered& operator=(const Numbered&) = delete;
  // Unchecked like the lookup in Names. Numbers below `first` are valid indexes but give an empty
  // name: `rareBooty[6]` is empty, `rareBooty[7]` is "booty_7__".
  constexpr std::string_view operator[](std::size_t n) const { return names[n]; }
  // N + 1 whatever `first` is, so it tells the highest number and not how many names exist:
  // `rareBooty` has size 9 but two names. The potions table compares this size with its own count
  // plus one.
  constexpr std::size_t size() const { return names.size(); }
  // Passes through the empty slots too, which for `rareBooty` are the first seven.
  constexpr auto begin() const { return names.begin(); }
  constexpr auto end() const { return names.end(); }
  // Has the same form as in Names, so that a row of the list can take either sort of family
  // without knowing its type.
  constexpr std::span<const std::string_view> all() const { return names; }
};

// KIND(name, what): a kind of its own, named as the constant. FAMILY(name, members, what): a family.
// clang-format off
#define DELVE_KINDS(KIND, FAMILY) \
  KIND(above, "the battle area: backdrop and tap target")                                                                                               \
  KIND(func, "text tables, popup text, back key")                                                                                                       \
  KIND(wp1, "game state: start-up, timers, clock, battle and HUD drawing")                                                                              \
  FAMILY(tab, (Names<5>{"pickax", "clothes", "booty", "quest", "cashshop"}), "tab buttons 1..5: ore market, gear, mines, buildings, shop")              \
  KIND(menu, "menu button")                                                                                                                             \
  KIND(selfsave, "save button")                                                                                                                         \
  KIND(object37, "HUD strip")                                                                                                                           \
  KIND(fadesprite, "fade overlay above the hero")                                                                                                       \
  KIND(startback, "start-up cover")                                                                                                                     \
  KIND(monster_1, "fixed battle-scene object without behaviour")                                                                                        \
  KIND(character, "hero head layer; drives the walk")                                                                                                   \
  KIND(cha_torso, "hero torso layer")                                                                                                                   \
  KIND(cha_pant, "hero legs layer")                                                                                                                     \
  KIND(spiderweb, "web of monster kind 4")                                                                                                              \
  KIND(intouch, "first floor marker")                                                                                                                   \
  KIND(outtouch, "second floor marker")                                                                                                                 \
  KIND(damage_, "floating number of an automatic hit")                                                                                                  \
  KIND(userdamage_, "floating number of a tap")                                                                                                         \
  FAMILY(booty, (Numbered<kOreTierCount>{"booty_"}), "tier items 1..8")                                                                                 \
  FAMILY(smallBooty, (Numbered<kOreTierCount>{"booty_", "_", 2}), "small items 2..8")                                                                   \
  FAMILY(rareBooty, (Numbered<kOreTierCount>{"booty_", "__", 7}), "rare items 7 and 8")                                                                 \
  KIND(jem_, "crystal item")                                                                                                                            \
  FAMILY(panel, (Numbered<5>{"scroll", "_"}), "panels 1..5 (3 is fixed)")                                                                               \
  FAMILY(panelDraw, (Numbered<5>{"scroll", "draw"}), "drawing layers of panels 1..5")                                                                   \
  KIND(sellcheck1, "lot size 1")                                                                                                                        \
  KIND(sellcheck10, "lot size 10")                                                                                                                      \
  KIND(sellcheck100, "lot size 100")                                                                                                                    \
  KIND(sellcheck1000, "lot size 1000")                                                                                                                  \
  KIND(totalsell, "sell all open tiers")                                                                                                                \
  FAMILY(sell, (Numbered<kOreTierCount>{"sell"}), "sell a lot of ore 1..8")                                                                             \
  FAMILY(lock, (Numbered<kOreTierCount>{"lock"}), "sale locks of ore 1..8")                                                                             \
  KIND(weaponbuy, "buy a weapon level")                                                                                                                 \
  KIND(weaponleft, "previous weapon look")                                                                                                              \
  KIND(weaponright, "next weapon look")                                                                                                                 \
  KIND(imiweaponbuy, "buy an imitation weapon grade")                                                                                                   \
  KIND(headbuy, "helmet upgrade attempt")                                                                                                               \
  KIND(headleft, "previous helmet look")                                                                                                                \
  KIND(headright, "next helmet look")                                                                                                                   \
  KIND(torsobuy, "body armour upgrade attempt")                                                                                                         \
  KIND(torsoleft, "previous body armour look")                                                                                                          \
  KIND(torsoright, "next body armour look")                                                                                                             \
  KIND(pantbuy, "trousers upgrade attempt")                                                                                                             \
  KIND(pantleft, "previous trousers look")                                                                                                              \
  KIND(pantright, "next trousers look")                                                                                                                 \
  FAMILY(buildingbuy, (Numbered<kBuildingCount>{"buildingbuy"}), "buy a building of each row of the buildings table")                                   \
  FAMILY(rerollButton, (Names<4>{"ringopt", "earingopt", "shoulderopt", "pendantopt"}), "potential rerolls of the four accessories")                    \
  FAMILY(wearToggle, (Names<4>{"getring", "getearing", "getshoulder", "getpendant"}), "wear toggles of the four accessories")                           \
  FAMILY(mineKey, (Numbered<2>{"mine"}), "mine keys 1 and 2")                                                                                           \
  KIND(mineback, "the mine picture, tapped during a visit")                                                                                             \
  FAMILY(shop, (Numbered<13>{"shop"}), "shop rows 1..13: social rewards, potions, pets")                                                                \
  FAMILY(potionIcon, (Numbered<4>{"potion", "t"}), "HUD icons of running potions 1..4")                                                                 \
  FAMILY(pet, (Numbered<6>{"pet_"}), "followers of pets 1..6")                                                                                          \
  KIND(qpopup, "message box")                                                                                                                           \
  KIND(normalaccept, "OK of a notice")                                                                                                                  \
  FAMILY(accept, (Names<7>{"accept1", "accept2", "accept3", "accept4", "", "accept6", "accept7"}), "confirm buttons: 1..4 rerolls, 6 rebirth, 7 quit")  \
  KIND(cancelb, "cancel of a confirmation")                                                                                                             \
  KIND(menupopup, "menu board (the statistics board too)")                                                                                              \
  KIND(close, "closes the menu")                                                                                                                        \
  KIND(statb, "menu: statistics")                                                                                                                       \
  KIND(rankb, "menu: leaderboards")                                                                                                                     \
  KIND(faceb, "menu: the maker's page")                                                                                                                 \
  KIND(resetb, "menu: rebirth")                                                                                                                         \
  KIND(soundb, "menu: sound switch")                                                                                                                    \
  KIND(errorb, "menu: the game's store page")                                                                                                           \
  KIND(tutob, "menu: tutorial")                                                                                                                         \
  KIND(statdraw, "statistics screen")                                                                                                                   \
  KIND(tuto, "tutorial page")                                                                                                                           \
  KIND(accept8, "OK of the tutorial")
// clang-format on

#define DELVE_KIND_CONSTANT(name, what) inline constexpr std::string_view name = #name;
// `members` is written in parentheses in the list because the preprocessor would otherwise split
// it at the commas between its braces. The parenthesised temporary initialises the constant
// directly, without a copy, which is why this works although Numbered cannot be copied. `auto`
// picks up the type and size of each family.
#define DELVE_FAMILY_CONSTANT(name, members, what) inline constexpr auto name = members;
// First pass over the list: it declares the constants. It has to come before kKinds, whose rows
// refer to them by name.
DELVE_KINDS(DELVE_KIND_CONSTANT, DELVE_FAMILY_CONSTANT)
#undef DELVE_KIND_CONSTANT
#undef DELVE_FAMILY_CONSTANT

// One row of the list: a kind or a family of kinds, and what it is.
struct KindRow {
  // One name for a single kind, or all slots of a family including the empty ones. The span owns
  // nothing; it points at the constants above, which live as long as the program.
  std::span<const std::string_view> kinds;
  // The description from the list, a view of a string literal.
  std::string_view what;
};

// A single kind becomes a span of length 1 over its own constant. Taking the address in a
// constexpr table is possible because the constant is a namespace-scope variable. The comma at the
// end separates the rows of the initialiser.
#define DELVE_KIND_ROW(name, what) KindRow{{&name, 1}, what},
// `members` is left unused on purpose: expanding it again would make a temporary, and the span
// would point into an object that is gone after the initialiser. Going through `name` ties the row
// to the lasting constant.
#define DELVE_FAMILY_ROW(name, members, what) KindRow{name.all(), what},
// Second pass over the same list, now as the elements of an array. Its length follows from the
// number of rows, and the rows stand in the order of the list.
inline constexpr KindRow kKinds[] = {DELVE_KINDS(DELVE_KIND_ROW, DELVE_FAMILY_ROW)};
#undef DELVE_KIND_ROW
#undef DELVE_FAMILY_ROW
#undef DELVE_KINDS

// Calls `visit` with every listed kind (the unused slots of the families left out).
template <class Visit>
void forEachKind(Visit visit) {
  // Visits in list order and, inside a family, by rising number. The test for an empty name drops
  // slot 0 of each family, the members below `first` and the gap in `accept`, so `rareBooty` leads
  // to two calls, for 7 and 8.
  for (const KindRow& row : kKinds)
    for (std::string_view kind : row.kinds)
      if (!kind.empty()) visit(kind);
}

}  // namespace delve::kinds
