#include "core/wp1_fields.h"

namespace delve {
namespace {

struct Scalar {
  const char* name;
  double Wp1::*field;
};

constexpr Scalar kScalars[] = {
    {"stage", &Wp1::stage},
    {"highstage", &Wp1::highstage},
    {"plusstage", &Wp1::plusstage},
    {"restartdamage", &Wp1::restartdamage},
    {"monsternum", &Wp1::monsternum},
    {"monsterhp", &Wp1::monsterhp},
    {"tmonsterhp", &Wp1::tmonsterhp},
    {"money", &Wp1::money},
    {"crystal", &Wp1::crystal},
    {"weaponlevel", &Wp1::weaponlevel},
    {"weaponskin", &Wp1::weaponskin},
    {"weapondamage", &Wp1::weapondamage},
    {"imiweaponlevel", &Wp1::imiweaponlevel},
    {"head", &Wp1::head},
    {"torso", &Wp1::torso},
    {"pant", &Wp1::pant},
    {"headskin", &Wp1::headskin},
    {"torsoskin", &Wp1::torsoskin},
    {"pantskin", &Wp1::pantskin},
    {"mine1cool", &Wp1::mine1cool},
    {"mine2cool", &Wp1::mine2cool},
    {"mine2open", &Wp1::mine2open},
    {"mine1start", &Wp1::mine1start},
    {"minefade", &Wp1::minefade},
    {"buildt", &Wp1::buildt},
    {"facebook", &Wp1::facebook},
    {"playstore", &Wp1::playstore},
    {"friendcc", &Wp1::friendcc},
    {"movement", &Wp1::movement},
    {"hitmovement", &Wp1::hitmovement},
    {"bonushit", &Wp1::bonushit},
    {"damage1", &Wp1::damage1},
    {"realdamage", &Wp1::realdamage},
    {"criticalfont", &Wp1::criticalfont},
    {"damagex", &Wp1::damagex},
    {"damagey", &Wp1::damagey},
    {"hppixel", &Wp1::hppixel},
    {"hit1x", &Wp1::hit1x},
    {"hit1y", &Wp1::hit1y},
    {"weaponangle", &Wp1::weaponangle},
    {"hitsubimg", &Wp1::hitsubimg},
    {"monsterspeed", &Wp1::monsterspeed},
    {"speedvar", &Wp1::speedvar},
    {"stress", &Wp1::stress},
    {"stresslv", &Wp1::stresslv},
    {"onpopup", &Wp1::onpopup},
    {"popup", &Wp1::popup},
    {"popupm", &Wp1::popupm},
    {"menuup", &Wp1::menuup},
    {"sound", &Wp1::sound},
    {"ads", &Wp1::ads},
};

}  // namespace

void forEachWp1Field(const Wp1& wp1, const std::function<void(const std::string&, double)>& visit) {
  for (const Scalar& s : kScalars) visit(s.name, wp1.*s.field);
  for (int n = 1; n <= 8; ++n) {
    visit("m" + std::to_string(n), wp1.m[n]);
    visit("ml" + std::to_string(n), wp1.ml[n]);
    visit("sellm" + std::to_string(n), wp1.sellm[n]);
  }
  for (int n = 0; n <= 9; ++n) visit("build" + std::to_string(n), wp1.build[n]);
  for (int n = 1; n <= 6; ++n) visit("pet" + std::to_string(n) + "lv", wp1.petlv[n]);
  for (int n = 1; n <= 4; ++n) {
    visit("potion" + std::to_string(n), wp1.potion[n]);
    visit("potion" + std::to_string(n) + "time", wp1.potiontime[n]);
  }
  const char* accessoryNames[] = {"ring", "earing", "shoulder", "pendant"};
  for (int k = 1; k <= 4; ++k) {
    const Accessory& a = wp1.accessory(k);
    const std::string name = accessoryNames[k - 1];
    visit(name + "op1", a.op1);
    visit(name + "op2", a.op2);
    visit(name + "index1", a.index1);
    visit(name + "index2", a.index2);
    visit("if" + name, a.worn);
    visit(name + "lv", a.lv);
  }
}

}  // namespace delve
