// The field table: every field of wp1 once, with the name that the Parts and the state dump give
// it, its new-game value (which a new Wp1 takes, and a load gives a key that is missing), the save
// key that holds it and the range that play keeps it in. The save file's rows, the dump's names and
// the long runs' checks are all made from it.
#pragma once

#include <cstddef>
#include <limits>
#include <optional>
#include <span>
#include <string_view>

#include "core/building_table.h"
#include "core/clock.h"
#include "core/formulas.h"
#include "core/potions.h"
#include "core/wp1.h"

namespace delve {

// Names one double of wp1, both writable and read-only.
struct FieldRef {
  // Returns a reference to the double itself, so a caller assigns through the call: the Wp1
  // constructor does `f.field.get(*this) = f.newGame` for every row. A default-made FieldRef holds
  // null here and must not be called; the three templates below set both pointers.
  double& (*get)(Wp1&) = nullptr;
  // The same double of a const Wp1, which `get` cannot accept because it takes a writable one.
  // Both pointers of a FieldRef have to name the same double, or a value written through one would
  // not show through the other; the templates below ensure this by using the same template
  // arguments in both lambdas. The reference is good only while that Wp1 lives.
  const double& (*read)(const Wp1&) = nullptr;
};

// A plain field, an element of a numbered family, and a field of one of the four accessories.
template <auto Field>
constexpr FieldRef field() {
  // The member pointer is a template argument, not a captured value, so the lambdas capture
  // nothing and convert to the plain function pointers of FieldRef; that also lets the table be
  // constexpr. The written return types matter: without `-> double&` the lambda would return a
  // copy and no longer convert. As an example, `field<&Wp1::stage>().get(w) = 5` sets w.stage to
  // 5.
  return {[](Wp1& w) -> double& { return w.*Field; }, [](const Wp1& w) -> const double& { return w.*Field; }};
}
// N is the array's own index, with no shift: `element<&Wp1::m, 1>()` is m[1], named "m1", while
// the build and option rows start at N = 0. N must be below the array's size, since std::array's
// operator[] is not required to check it; petlv has 7 slots, so 6 is its last.
template <auto Family, std::size_t N>
constexpr FieldRef element() {
  // The parentheses are needed because [] binds tighter than .*: without them the code would try
  // to index the member pointer instead of the array it selects.
  return {[](Wp1& w) -> double& { return (w.*Family)[N]; },
          [](const Wp1& w) -> const double& { return (w.*Family)[N]; }};
}
// Takes two member pointers because C++ has no single one that reaches a member inside a member:
// Which picks the accessory in Wp1, Part the double within it. `part<&Wp1::ring,
// &Accessory::worn>()` is therefore ring.worn, the row named "ifring".
template <auto Which, auto Part>
constexpr FieldRef part() {
  // Applied in two steps: w.*Which gives a reference to the accessory inside w, not a copy, so the
  // double returned still belongs to w and can outlive the call.
  return {[](Wp1& w) -> double& { return (w.*Which).*Part; },
          [](const Wp1& w) -> const double& { return (w.*Which).*Part; }};
}

// The values that play keeps a field in, both ends included. A save may hold anything and loads it
// as it is (every lookup it indexes is bounded where it is made): the long runs check these.
struct Bounds {
  // An end that a row leaves out stays open. The row for stage gives only `.lo = 1`, so it admits
  // 1 and everything above, but not 0.
  double lo = -std::numeric_limits<double>::infinity();
  // Likewise for the upper end. The row for hppixel gives only `.hi = kHpBarWidth`, so negative
  // values are within its bounds.
  double hi = std::numeric_limits<double>::infinity();
  // Both ends count as inside: kGrade holds 1 and 7 but not 7.5. Only the range is tested, not
  // wholeness, so 3.5 passes as a grade. NaN fails both comparisons and is refused even by the
  // default open bounds, whereas an infinity passes wherever its end is open.
  constexpr bool holds(double value) const { return value >= lo && value <= hi; }
};

// For amounts that may grow without a limit, such as money, crystal, ore and unit prices: nothing
// below 0, no upper end. Fractions pass as well.
inline constexpr Bounds kCount{.lo = 0};
// For fields used as yes or no. They are doubles like the rest of Wp1, so this limits them to the
// span from 0 to 1 and would also let 0.5 through.
inline constexpr Bounds kFlag{.lo = 0, .hi = 1};
// For the three armour pieces and their skins, which start at 1, not 0, so a new game is already
// inside the range. Seven is also the size of the helmet, body armour and trouser name arrays in
// the texts. The accessories go up to 10 and spell out their own bounds in their rows.
inline constexpr Bounds kGrade{.lo = 1, .hi = 7};
// The indexes of the stat table that an accessory's potential may hold. With kStatCount at 13 the
// top is 12, the last slot of `option`; a bound of 13 would admit an index one past its end. The
// lower end 0 is the value of a potential that was never rerolled, which is what a new game starts
// with.
inline constexpr Bounds kStatIndex{.lo = 0, .hi = kStatCount - 1};

// One row of the table. The rows use designated initialisers, which C++ accepts only in the order
// the members are declared, so moving a member here breaks every row that names it out of turn. A
// new member with a default can be added without touching the rows: those that do not name it take
// the default. The row for tmonsterhp, for instance, gives no key and so keeps key 0.
struct Wp1Field {
  // Views a string literal, so it stays valid for the whole run. It need not match the C++ member:
  // "m1" is m[1], "pet1lv" is petlv[1] and "ringlv" is ring.lv.
  std::string_view name;
  // Every row must set this: the Wp1 constructor calls `get` on each row without testing it, and a
  // row that left it out would hold a null pointer there.
  FieldRef field;
  // Written by the Wp1 constructor over the zero that the member starts with. Slots without a row
  // keep that zero: slot 0 of m, ml, sellm, petlv, potion and potiontime. build[0] and option[0]
  // are real entries and have rows. Where a value is a shared constant it can be the upper bound
  // too: mine1cool starts at kMineCooldown, the top of its range, and buildt at kIncomePeriod.
  double newGame;
  // The row for money has 21, hence "w21". The numbers do not follow the order of the table (stage
  // is 6, highstage 111), and they tie the row to saves already written: renumbering one would
  // make an old save's value go missing or land in another field. A new row needs a number that no
  // `key` or `secondKey` uses, since two rows with one number would share an entry.
  int key = 0;        // the save file's key "w<key>"; 0: not saved
  // Only money's row sets it, which takes the number 1 out of use for any row's `key`. The default
  // 0 means no second key, as it means no key above.
  int secondKey = 0;  // a second key written with the same value and never read back (money's "w1")
  // What a load gives when the key is missing, where that is not the new-game value: weapondamage
  // and speedvar load as 0 (start-up computes both again at once).
  std::optional<double> whenMissing = {};
  // Left out, it admits any value but NaN. That suits the potentials' amounts (ringindex1 and the
  // like), which are signed; monsterhp, the damage figures and the stat table's rows are open as
  // well. This is a test, not a clamp: a value outside is reported by `holds` and stays as it is.
  Bounds bounds = {};
  // The default is -1 and not 0 because 0 is a real index, that of option0; a test for a stat row
  // must therefore compare with 0 rather than check for non-zero, unlike `key`. Each option row
  // gives its index twice, once as the N of `element` and once here. The two must agree, or the
  // value would be read from one slot and labelled as another.
  int stat = -1;  // the stat table's index, for its thirteen rows: the dump writes them as one array
};

// clang-format off
inline constexpr Wp1Field kWp1Fields[] = {
    {.name = "stage", .field = field<&Wp1::stage>(), .newGame = 1, .key = 6, .bounds = {.lo = 1}},
    {.name = "highstage", .field = field<&Wp1::highstage>(), .newGame = 0, .key = 111, .bounds = kCount},
    {.name = "plusstage", .field = field<&Wp1::plusstage>(), .newGame = 0, .key = 112, .bounds = kCount},
    {.name = "restartdamage", .field = field<&Wp1::restartdamage>(), .newGame = 0, .key = 110, .bounds = kCount},
    {.name = "monsternum", .field = field<&Wp1::monsternum>(), .newGame = 1, .key = 9, .bounds = {.lo = 1, .hi = 41}},
    {.name = "monsterhp", .field = field<&Wp1::monsterhp>(), .newGame = 25, .key = 5},
    {.name = "tmonsterhp", .field = field<&Wp1::tmonsterhp>(), .newGame = 0, .bounds = kCount},
    {.name = "money", .field = field<&Wp1::money>(), .newGame = 0, .key = 21, .secondKey = 1, .bounds = kCount},
    {.name = "crystal", .field = field<&Wp1::crystal>(), .newGame = 0, .key = 10, .bounds = kCount},
    {.name = "m1", .field = element<&Wp1::m, 1>(), .newGame = 0, .key = 22, .bounds = kCount},
    {.name = "m2", .field = element<&Wp1::m, 2>(), .newGame = 0, .key = 23, .bounds = kCount},
    {.name = "m3", .field = element<&Wp1::m, 3>(), .newGame = 0, .key = 24, .bounds = kCount},
    {.name = "m4", .field = element<&Wp1::m, 4>(), .newGame = 0, .key = 25, .bounds = kCount},
    {.name = "m5", .field = element<&Wp1::m, 5>(), .newGame = 0, .key = 26, .bounds = kCount},
    {.name = "m6", .field = element<&Wp1::m, 6>(), .newGame = 0, .key = 27, .bounds = kCount},
    {.name = "m7", .field = element<&Wp1::m, 7>(), .newGame = 0, .key = 28, .bounds = kCount},
    {.name = "m8", .field = element<&Wp1::m, 8>(), .newGame = 0, .key = 29, .bounds = kCount},
    {.name = "ml1", .field = element<&Wp1::ml, 1>(), .newGame = 0, .key = 30, .bounds = kFlag},
    {.name = "ml2", .field = element<&Wp1::ml, 2>(), .newGame = 0, .key = 31, .bounds = kFlag},
    {.name = "ml3", .field = element<&Wp1::ml, 3>(), .newGame = 0, .key = 32, .bounds = kFlag},
    {.name = "ml4", .field = element<&Wp1::ml, 4>(), .newGame = 0, .key = 33, .bounds = kFlag},
    {.name = "ml5", .field = element<&Wp1::ml, 5>(), .newGame = 0, .key = 34, .bounds = kFlag},
    {.name = "ml6", .field = element<&Wp1::ml, 6>(), .newGame = 0, .key = 35, .bounds = kFlag},
    {.name = "ml7", .field = element<&Wp1::ml, 7>(), .newGame = 0, .key = 36, .bounds = kFlag},
    {.name = "ml8", .field = element<&Wp1::ml, 8>(), .newGame = 0, .key = 37, .bounds = kFlag},
    {.name = "sellm1", .field = element<&Wp1::sellm, 1>(), .newGame = 2, .bounds = kCount},
    {.name = "sellm2", .field = element<&Wp1::sellm, 2>(), .newGame = 15, .bounds = kCount},
    {.name = "sellm3", .field = element<&Wp1::sellm, 3>(), .newGame = 150, .bounds = kCount},
    {.name = "sellm4", .field = element<&Wp1::sellm, 4>(), .newGame = 3000, .bounds = kCount},
    {.name = "sellm5", .field = element<&Wp1::sellm, 5>(), .newGame = 60000, .bounds = kCount},
    {.name = "sellm6", .field = element<&Wp1::sellm, 6>(), .newGame = 2000000, .bounds = kCount},
    {.name = "sellm7", .field = element<&Wp1::sellm, 7>(), .newGame = 100000000, .bounds = kCount},
    {.name = "sellm8", .field = element<&Wp1::sellm, 8>(), .newGame = 10000000000.0, .bounds = kCount},
    {.name = "weaponlevel", .field = field<&Wp1::weaponlevel>(), .newGame = 0, .key = 87, .bounds = kCount},
    {.name = "weaponskin", .field = field<&Wp1::weaponskin>(), .newGame = 0, .key = 105, .bounds = kCount},
    {.name = "weapondamage", .field = field<&Wp1::weapondamage>(), .newGame = 10, .key = 7, .whenMissing = 0},
    {.name = "imiweaponlevel", .field = field<&Wp1::imiweaponlevel>(), .newGame = 0, .key = 96, .bounds = {.lo = 0, .hi = 5}},
    {.name = "head", .field = field<&Wp1::head>(), .newGame = 1, .key = 91, .bounds = kGrade},
    {.name = "torso", .field = field<&Wp1::torso>(), .newGame = 1, .key = 92, .bounds = kGrade},
    {.name = "pant", .field = field<&Wp1::pant>(), .newGame = 1, .key = 93, .bounds = kGrade},
    {.name = "headskin", .field = field<&Wp1::headskin>(), .newGame = 1, .key = 102, .bounds = kGrade},
    {.name = "torsoskin", .field = field<&Wp1::torsoskin>(), .newGame = 1, .key = 103, .bounds = kGrade},
    {.name = "pantskin", .field = field<&Wp1::pantskin>(), .newGame = 1, .key = 104, .bounds = kGrade},
    {.name = "ringop1", .field = part<&Wp1::ring, &Accessory::op1>(), .newGame = 0, .key = 46, .bounds = kStatIndex},
    {.name = "ringop2", .field = part<&Wp1::ring, &Accessory::op2>(), .newGame = 0, .key = 47, .bounds = kStatIndex},
    {.name = "earingop1", .field = part<&Wp1::earing, &Accessory::op1>(), .newGame = 0, .key = 48, .bounds = kStatIndex},
    {.name = "earingop2", .field = part<&Wp1::earing, &Accessory::op2>(), .newGame = 0, .key = 49, .bounds = kStatIndex},
    {.name = "shoulderop1", .field = part<&Wp1::shoulder, &Accessory::op1>(), .newGame = 0, .key = 50, .bounds = kStatIndex},
    {.name = "shoulderop2", .field = part<&Wp1::shoulder, &Accessory::op2>(), .newGame = 0, .key = 51, .bounds = kStatIndex},
    {.name = "pendantop1", .field = part<&Wp1::pendant, &Accessory::op1>(), .newGame = 0, .key = 52, .bounds = kStatIndex},
    {.name = "pendantop2", .field = part<&Wp1::pendant, &Accessory::op2>(), .newGame = 0, .key = 53, .bounds = kStatIndex},
    {.name = "ringindex1", .field = part<&Wp1::ring, &Accessory::index1>(), .newGame = 0, .key = 54},
    {.name = "ringindex2", .field = part<&Wp1::ring, &Accessory::index2>(), .newGame = 0, .key = 55},
    {.name = "earingindex1", .field = part<&Wp1::earing, &Accessory::index1>(), .newGame = 0, .key = 56},
    {.name = "earingindex2", .field = part<&Wp1::earing, &Accessory::index2>(), .newGame = 0, .key = 57},
    {.name = "shoulderindex1", .field = part<&Wp1::shoulder, &Accessory::index1>(), .newGame = 0, .key = 58},
    {.name = "shoulderindex2", .field = part<&Wp1::shoulder, &Accessory::index2>(), .newGame = 0, .key = 59},
    {.name = "pendantindex1", .field = part<&Wp1::pendant, &Accessory::index1>(), .newGame = 0, .key = 60},
    {.name = "pendantindex2", .field = part<&Wp1::pendant, &Accessory::index2>(), .newGame = 0, .key = 61},
    {.name = "ifring", .field = part<&Wp1::ring, &Accessory::worn>(), .newGame = 0, .key = 62, .bounds = kFlag},
    {.name = "ifearing", .field = part<&Wp1::earing, &Accessory::worn>(), .newGame = 0, .key = 63, .bounds = kFlag},
    {.name = "ifshoulder", .field = part<&Wp1::shoulder, &Accessory::worn>(), .newGame = 0, .key = 64, .bounds = kFlag},
    {.name = "ifpendant", .field = part<&Wp1::pendant, &Accessory::worn>(), .newGame = 0, .key = 65, .bounds = kFlag},
    {.name = "ringlv", .field = part<&Wp1::ring, &Accessory::lv>(), .newGame = 1, .key = 66, .bounds = {.lo = 1, .hi = 10}},
    {.name = "earinglv", .field = part<&Wp1::earing, &Accessory::lv>(), .newGame = 1, .key = 67, .bounds = {.lo = 1, .hi = 10}},
    {.name = "shoulderlv", .field = part<&Wp1::shoulder, &Accessory::lv>(), .newGame = 1, .key = 68, .bounds = {.lo = 1, .hi = 10}},
    {.name = "pendantlv", .field = part<&Wp1::pendant, &Accessory::lv>(), .newGame = 1, .key = 69, .bounds = {.lo = 1, .hi = 10}},
    {.name = "pet1lv", .field = element<&Wp1::petlv, 1>(), .newGame = 0, .key = 88, .bounds = {.lo = 0, .hi = 10}},
    {.name = "pet2lv", .field = element<&Wp1::petlv, 2>(), .newGame = 0, .key = 89, .bounds = {.lo = 0, .hi = 10}},
    {.name = "pet3lv", .field = element<&Wp1::petlv, 3>(), .newGame = 0, .key = 90, .bounds = {.lo = 0, .hi = 10}},
    {.name = "pet4lv", .field = element<&Wp1::petlv, 4>(), .newGame = 0, .key = 106, .bounds = {.lo = 0, .hi = 10}},
    {.name = "pet5lv", .field = element<&Wp1::petlv, 5>(), .newGame = 0, .key = 107, .bounds = {.lo = 0, .hi = 10}},
    {.name = "pet6lv", .field = element<&Wp1::petlv, 6>(), .newGame = 0, .key = 108, .bounds = {.lo = 0, .hi = 10}},
    {.name = "potion1", .field = element<&Wp1::potion, 1>(), .newGame = 0, .key = 97, .bounds = kFlag},
    {.name = "potion2", .field = element<&Wp1::potion, 2>(), .newGame = 0, .key = 98, .bounds = kFlag},
    {.name = "potion3", .field = element<&Wp1::potion, 3>(), .newGame = 0, .key = 99, .bounds = kFlag},
    {.name = "potion4", .field = element<&Wp1::potion, 4>(), .newGame = 0, .key = 100, .bounds = kFlag},
    {.name = "potion1time", .field = element<&Wp1::potiontime, 1>(), .newGame = 0, .bounds = {.lo = 0, .hi = kPotionFrames}},
    {.name = "potion2time", .field = element<&Wp1::potiontime, 2>(), .newGame = 0, .bounds = {.lo = 0, .hi = kPotionFrames}},
    {.name = "potion3time", .field = element<&Wp1::potiontime, 3>(), .newGame = 0, .bounds = {.lo = 0, .hi = kPotionFrames}},
    {.name = "potion4time", .field = element<&Wp1::potiontime, 4>(), .newGame = 0, .bounds = {.lo = 0, .hi = kPotionFrames}},
    {.name = "mine1cool", .field = field<&Wp1::mine1cool>(), .newGame = kMineCooldown, .key = 94, .bounds = {.lo = 0, .hi = kMineCooldown}},
    {.name = "mine2cool", .field = field<&Wp1::mine2cool>(), .newGame = kMineCooldown, .key = 95, .bounds = {.lo = 0, .hi = kMineCooldown}},
    {.name = "mine2open", .field = field<&Wp1::mine2open>(), .newGame = 0, .key = 101, .bounds = kFlag},
    {.name = "mine1start", .field = field<&Wp1::mine1start>(), .newGame = 0, .bounds = kFlag},
    {.name = "minefade", .field = field<&Wp1::minefade>(), .newGame = 1},
    {.name = "build0", .field = element<&Wp1::build, 0>(), .newGame = 0, .key = 11, .bounds = {.lo = 0, .hi = kBuildingCap}},
    {.name = "build1", .field = element<&Wp1::build, 1>(), .newGame = 0, .key = 12, .bounds = {.lo = 0, .hi = kBuildingCap}},
    {.name = "build2", .field = element<&Wp1::build, 2>(), .newGame = 0, .key = 13, .bounds = {.lo = 0, .hi = kBuildingCap}},
    {.name = "build3", .field = element<&Wp1::build, 3>(), .newGame = 0, .key = 14, .bounds = {.lo = 0, .hi = kBuildingCap}},
    {.name = "build4", .field = element<&Wp1::build, 4>(), .newGame = 0, .key = 15, .bounds = {.lo = 0, .hi = kBuildingCap}},
    {.name = "build5", .field = element<&Wp1::build, 5>(), .newGame = 0, .key = 16, .bounds = {.lo = 0, .hi = kBuildingCap}},
    {.name = "build6", .field = element<&Wp1::build, 6>(), .newGame = 0, .key = 17, .bounds = {.lo = 0, .hi = kBuildingCap}},
    {.name = "build7", .field = element<&Wp1::build, 7>(), .newGame = 0, .key = 18, .bounds = {.lo = 0, .hi = kBuildingCap}},
    {.name = "build8", .field = element<&Wp1::build, 8>(), .newGame = 0, .key = 19, .bounds = {.lo = 0, .hi = kBuildingCap}},
    {.name = "build9", .field = element<&Wp1::build, 9>(), .newGame = 0, .key = 20, .bounds = {.lo = 0, .hi = kBuildingCap}},
    {.name = "buildt", .field = field<&Wp1::buildt>(), .newGame = kIncomePeriod, .bounds = {.lo = 0, .hi = kIncomePeriod}},
    {.name = "facebook", .field = field<&Wp1::facebook>(), .newGame = 0, .key = 2, .bounds = kFlag},
    {.name = "playstore", .field = field<&Wp1::playstore>(), .newGame = 0, .key = 3, .bounds = kFlag},
    {.name = "friendcc", .field = field<&Wp1::friendcc>(), .newGame = 0, .key = 4, .bounds = kFlag},
    {.name = "movement", .field = field<&Wp1::movement>(), .newGame = 1, .bounds = {.lo = 0, .hi = 2}},
    {.name = "hitmovement", .field = field<&Wp1::hitmovement>(), .newGame = 0, .bounds = {.lo = 0, .hi = 6}},
    {.name = "bonushit", .field = field<&Wp1::bonushit>(), .newGame = 0, .bounds = kFlag},
    {.name = "damage1", .field = field<&Wp1::damage1>(), .newGame = 10},
    {.name = "realdamage", .field = field<&Wp1::realdamage>(), .newGame = 10},
    {.name = "criticalfont", .field = field<&Wp1::criticalfont>(), .newGame = 2, .bounds = {.lo = 2, .hi = 3}},
    {.name = "damagex", .field = field<&Wp1::damagex>(), .newGame = 0},
    {.name = "damagey", .field = field<&Wp1::damagey>(), .newGame = 0},
    {.name = "hppixel", .field = field<&Wp1::hppixel>(), .newGame = 121, .bounds = {.hi = kHpBarWidth}},
    {.name = "hit1x", .field = field<&Wp1::hit1x>(), .newGame = 0},
    {.name = "hit1y", .field = field<&Wp1::hit1y>(), .newGame = 0},
    {.name = "weaponangle", .field = field<&Wp1::weaponangle>(), .newGame = 0},
    {.name = "hitsubimg", .field = field<&Wp1::hitsubimg>(), .newGame = 0},
    {.name = "monsterspeed", .field = field<&Wp1::monsterspeed>(), .newGame = 0, .bounds = kFlag},
    {.name = "speedvar", .field = field<&Wp1::speedvar>(), .newGame = 6, .key = 8, .whenMissing = 0},
    {.name = "stress", .field = field<&Wp1::stress>(), .newGame = 600, .key = 115},
    {.name = "stresslv", .field = field<&Wp1::stresslv>(), .newGame = 0, .key = 114},
    {.name = "onpopup", .field = field<&Wp1::onpopup>(), .newGame = 1, .bounds = {.lo = 0, .hi = 2}},
    {.name = "popup", .field = field<&Wp1::popup>(), .newGame = 0, .bounds = {.lo = 0, .hi = 7}},
    {.name = "popupm", .field = field<&Wp1::popupm>(), .newGame = 0, .bounds = kCount},
    {.name = "menuup", .field = field<&Wp1::menuup>(), .newGame = 0, .bounds = kFlag},
    {.name = "sound", .field = field<&Wp1::sound>(), .newGame = 1, .key = 109, .bounds = kFlag},
    {.name = "ads", .field = field<&Wp1::ads>(), .newGame = 0, .bounds = kCount},
    {.name = "option0", .field = element<&Wp1::option, stat::kUnset>(), .newGame = 0, .key = 74, .stat = stat::kUnset},
    {.name = "option1", .field = element<&Wp1::option, stat::kFailed>(), .newGame = 0, .key = 75, .stat = stat::kFailed},
    {.name = "option2", .field = element<&Wp1::option, stat::kFailedToo>(), .newGame = 0, .key = 76, .stat = stat::kFailedToo},
    {.name = "option3", .field = element<&Wp1::option, stat::kCriticalDamage>(), .newGame = 140, .key = 77, .stat = stat::kCriticalDamage},
    {.name = "option4", .field = element<&Wp1::option, stat::kTotalDamage>(), .newGame = 100, .key = 78, .stat = stat::kTotalDamage},
    {.name = "option5", .field = element<&Wp1::option, stat::kBonusHitChance>(), .newGame = 10, .key = 79, .stat = stat::kBonusHitChance},
    {.name = "option6", .field = element<&Wp1::option, stat::kExtraAttack>(), .newGame = 0, .key = 80, .stat = stat::kExtraAttack},
    {.name = "option7", .field = element<&Wp1::option, stat::kCriticalChance>(), .newGame = 30, .key = 81, .stat = stat::kCriticalChance},
    {.name = "option8", .field = element<&Wp1::option, stat::kMileGain>(), .newGame = 100, .key = 82, .stat = stat::kMileGain},
    {.name = "option9", .field = element<&Wp1::option, stat::kCommonLoot>(), .newGame = 100, .key = 83, .stat = stat::kCommonLoot},
    {.name = "option10", .field = element<&Wp1::option, stat::kRareLoot>(), .newGame = 0, .key = 84, .stat = stat::kRareLoot},
    {.name = "option11", .field = element<&Wp1::option, stat::kMonsterHp>(), .newGame = 100, .key = 85, .stat = stat::kMonsterHp},
    {.name = "option12", .field = element<&Wp1::option, stat::kMoveSpeed>(), .newGame = 100, .key = 86, .stat = stat::kMoveSpeed},
};
// clang-format on

}  // namespace delve
