// The rebirth through the menu's real buttons: what it gives, what it resets and what it keeps.
#include "economy/rebirth.h"

#include <gtest/gtest.h>

#include "battle/floor.h"
#include "battle/hero.h"
#include "battle/loot.h"
#include "core/formulas.h"
#include "core/kinds.h"
#include "core/save_file.h"
#include "core/sounds.h"
#include "ui/menu.h"
#include "ui/popup.h"
#include "ui/ui_game.h"

namespace delve::testing {
namespace {

using namespace screen;

// Menu, rebirth button, confirm.
void rebirthThroughTheMenu(UiGame& game) {
  game.tap(kMenuX, kMenuY);
  game.tapControl(kinds::resetb);
  game.tap(kConfirmX, kPopupButtonY);
}

TEST(Rebirth, GainAndQuestionLineByFloor) {
  struct Case {
    double stage, gain;
    const char* line;
  } cases[] = {
      {1, 0, "(300층이상부터 환생 총데미지 증가)"},
      {299, 0, "(300층이상부터 환생 총데미지 증가)"},
      {300, 2, "(현재 300층 : 환생 총데미지 10% 증가)"},
      {399, 2, "(현재 399층 : 환생 총데미지 10% 증가)"},
      {400, 4, "(현재 400층 : 환생 총데미지 20% 증가)"},
      {500, 7, "(현재 500층 : 환생 총데미지 35% 증가)"},
      {1000, 37, "(현재 1000층 : 환생 총데미지 185% 증가)"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(rebirthGain(c.stage), c.gain) << c.stage;
    EXPECT_EQ(rebirthLine(c.stage), c.line) << c.stage;
  }
}

// One table of what a rebirth from floor 450 sets and what it leaves.
TEST(Rebirth, ResetsTheRunAndKeepsTheRest) {
  UiGame game;
  Wp1& w = game.wp1();
  w.stage = 450;
  w.highstage = 460;
  w.plusstage = 900;
  w.money = 123456;
  w.crystal = 77;
  w.m = {0, 1, 2, 3, 4, 5, 6, 7, 8};
  w.ml = {0, 1, 0, 1, 0, 1, 0, 1, 0};
  w.build = {3, 2, 1, 1, 1, 1, 1, 1, 1, 1};
  w.weaponlevel = 123;
  w.weaponskin = 5;
  w.imiweaponlevel = 3;
  w.head = 3, w.torso = 4, w.pant = 2;
  w.headskin = 2, w.torsoskin = 3, w.pantskin = 2;
  w.facebook = w.playstore = w.friendcc = 1;
  w.mine2open = 1;
  w.mine1cool = w.mine2cool = 5;
  w.potion[2] = 1;
  w.stress = 321;
  w.stresslv = 4;
  w.restartdamage = 2;
  w.ring = {.op1 = 4, .op2 = 6, .index1 = 5, .index2 = -1, .worn = 1, .lv = 3};
  w.petlv[2] = 3;
  const Wp1 before = w;
  rebirthThroughTheMenu(game);

  EXPECT_EQ(w.restartdamage, 2 + 4);
  for (double Wp1::*field :
       {&Wp1::money, &Wp1::weaponlevel, &Wp1::weaponskin, &Wp1::imiweaponlevel, &Wp1::facebook,
        &Wp1::playstore, &Wp1::friendcc, &Wp1::mine2open, &Wp1::mine1start, &Wp1::hitmovement,
        &Wp1::hitsubimg, &Wp1::weaponangle, &Wp1::menuup, &Wp1::onpopup})
    EXPECT_EQ(w.*field, 0);
  EXPECT_EQ(w.stage, 1);
  EXPECT_EQ(w.movement, 1);
  EXPECT_EQ(w.minefade, 1);
  // 36000, and the frame's clock has run once since.
  EXPECT_EQ(w.mine1cool, 36000 - 1);
  EXPECT_EQ(w.mine2cool, 36000 - 1);
  EXPECT_EQ(w.m, (std::array<double, 9>{}));
  EXPECT_EQ(w.ml, (std::array<double, 9>{}));
  EXPECT_EQ(w.build, (std::array<double, 10>{}));
  EXPECT_EQ(w.potion, (std::array<double, 5>{}));
  EXPECT_EQ(w.weapondamage, 10);
  // The stat table from scratch: armour, pets at 6 a level, the rebirth bonus, the worn ring.
  EXPECT_EQ(w.option[3], 140 + 3 * 4);
  EXPECT_EQ(w.option[4], 100 + 5 * 6 + 5);
  EXPECT_EQ(w.option[6], -1);
  EXPECT_EQ(w.option[7], 30 + 2 * 4);
  EXPECT_EQ(w.option[9], 100 + 18);
  EXPECT_EQ(w.option[12], 105);
  EXPECT_EQ(w.option[8], 100) << "the social reward's mile gain is gone";
  EXPECT_EQ(w.speedvar, 6);
  EXPECT_EQ(w.damage1, (10 - 1) * 135.0 / 100);
  EXPECT_EQ(w.realdamage, w.damage1);
  EXPECT_EQ(w.tmonsterhp, floorHp(1, 100));
  EXPECT_EQ(w.monsterhp, w.tmonsterhp);
  EXPECT_EQ(w.hppixel, 125);
  // Kept.
  for (double Wp1::*field :
       {&Wp1::crystal, &Wp1::highstage, &Wp1::plusstage, &Wp1::head, &Wp1::torso, &Wp1::pant, &Wp1::headskin,
        &Wp1::torsoskin, &Wp1::pantskin, &Wp1::stress, &Wp1::stresslv, &Wp1::sound})
    EXPECT_EQ(w.*field, before.*field);
  EXPECT_EQ(w.ring, before.ring);
  EXPECT_EQ(w.petlv, before.petlv);
}

TEST(Rebirth, TwoRebirthsFromFiveHundredAddUp) {
  UiGame game;
  for (int i = 0; i < 2; ++i) {
    game.wp1().stage = 500;
    rebirthThroughTheMenu(game);
  }
  EXPECT_EQ(game.wp1().restartdamage, 14);
  EXPECT_EQ(game.wp1().option[4], 170);
}

TEST(Rebirth, PetsCountSixALevelAndOnlyWornAccessoriesCount) {
  struct Case {
    double worn;
    double stat5;
  } cases[] = {{1, 10 + 60 + 7}, {0, 10 + 60}};
  for (const Case& c : cases) {
    UiGame game;
    game.wp1().petlv[6] = 10;
    game.wp1().ring = {.op1 = 5, .op2 = 99, .index1 = 7, .index2 = 3, .worn = c.worn, .lv = 1};
    rebirthThroughTheMenu(game);
    EXPECT_EQ(game.wp1().option[5], c.stat5) << "ring worn " << c.worn;
    // A potential naming no stat of the table counts nothing and touches nothing.
    for (int s : {0, 1, 2, 6, 10}) EXPECT_EQ(game.wp1().option[s], 0) << s;
  }
}

// After the rebirth: a new hero walks in from the start towards the floor-1 monster, the menu and
// the question are gone, the loot on the ground too (the crystal item stays), and a save is asked.
TEST(Rebirth, TheFirstFramesAfter) {
  UiGame game;
  game.runUntil([&] { return game.wp1().movement == 0; }, 400);
  game.wp1().stage = 320;
  setBackdrop(game.game().context());
  ASSERT_EQ(game.world().find(kinds::above)->sprite, "above_4") << "the floor's own backdrop before";
  dropLoot(game.game().context());
  game.world().create<LootItem>(game.game().context(), *lootRow(kinds::jem_));
  game.wp1().mine1start = 1;
  const int writes = game.storage().writes(SaveFile::kFileName);
  game.audio().clear();
  rebirthThroughTheMenu(game);
  EXPECT_EQ(game.world().count(kinds::menupopup) + game.world().count(kinds::qpopup) +
                game.world().count(kinds::accept[6]) + game.world().count(kinds::cancelb),
            0);
  for (const MenuItemRow& item : kMenuItems) EXPECT_EQ(game.world().count(item.kind), 0);
  EXPECT_EQ(game.world().count(kinds::booty[1]), 0);
  EXPECT_EQ(game.world().count(kinds::jem_), 1);
  EXPECT_EQ(game.wp1().mine1start, 0);
  int stops = 0;
  for (const SilentAudio::Call& c : game.audio().calls())
    stops += c.type == SilentAudio::Call::Stop && c.sound == sounds::kHit1;
  EXPECT_EQ(stops, 1);
  // The rebirth ran in the release's frame; its step and motion came after it.
  ASSERT_EQ(game.world().count(kinds::character), 1);
  Character& hero = *findCharacter(game.world());
  EXPECT_EQ(hero.speed, 6);
  EXPECT_EQ(hero.x, -112 + 6);
  EXPECT_EQ(hero.mfade, 1);
  EXPECT_DOUBLE_EQ(hero.bfade, 1 - 0.04) << "the new floor fades in";
  EXPECT_EQ(game.world().find(kinds::above)->sprite, "above_1");
  game.frame();
  EXPECT_EQ(game.storage().writes(SaveFile::kFileName), writes + 1) << "the save asked for is written";
  EXPECT_EQ(game.drawn().findText("지하 1층") != nullptr, true);
  // The battle area takes taps again once the hero fights.
  ASSERT_TRUE(game.runUntil([&] { return game.wp1().movement == 0; }, 400));
  const double hp = game.wp1().monsterhp;
  game.tap(kBattleX, kBattleY);
  EXPECT_LT(game.wp1().monsterhp, hp);
}

// A potion running at the rebirth ends with it and takes nothing back later; each owned pet walks
// in with exactly one follower behind the new hero.
TEST(Rebirth, RunningPotionsEndAndEachOwnedPetHasOneFollower) {
  UiGame game([](TestGame& g) {
    Wp1 saved;
    saved.petlv[1] = 3;
    saved.petlv[4] = 10;
    saved.option[8] = 100 + 3 + 5;
    saved.option[3] = 140 + 10 + 5;
    saved.crystal = 30;
    SaveFile(g.storage()).write(saved);
  });
  EXPECT_EQ(game.world().count(kinds::pet[1]), 1);
  game.switchTab(5);
  game.tapControl(kinds::shop[4]);  // potion 1
  ASSERT_EQ(game.wp1().potion[1], 1);
  rebirthThroughTheMenu(game);
  const double heroX = findCharacter(game.world())->x;
  for (int pet : {1, 4})
    EXPECT_LT(game.world().find(kinds::pet[pet])->x, heroX) << "pet " << pet << " walks behind";
  EXPECT_EQ(game.wp1().potion[1], 0);
  EXPECT_EQ(game.wp1().potiontime[1], 0);
  EXPECT_EQ(game.world().count(kinds::potionIcon[1]), 0);
  EXPECT_EQ(game.wp1().option[4], 100 + 6 * 0) << "rebuilt without the potion";
  EXPECT_EQ(game.wp1().option[3], 140 + 60) << "pet 4 at level 10 counts 60 now";
  game.runFrames(1900);  // past the potion's old expiry
  EXPECT_EQ(game.wp1().option[4], 100) << "nothing taken back later";
  for (int pet : {1, 4}) EXPECT_EQ(game.world().count(kinds::pet[pet]), 1) << "pet " << pet;
  for (int pet : {2, 3, 5, 6}) EXPECT_EQ(game.world().count(kinds::pet[pet]), 0) << "pet " << pet;
}

// A bonus hit still pending from the last swing lands on the new floor-1 monster, with the new
// damage.
TEST(Rebirth, APendingBonusHitLandsOnTheNewMonster) {
  UiGame game;
  game.wp1().stage = 350;
  game.wp1().weaponlevel = 200;
  game.wp1().damage1 = game.wp1().realdamage = 5000;
  game.wp1().monsterhp = game.wp1().tmonsterhp = 1e12;
  ASSERT_TRUE(game.runUntil([&] { return game.wp1().hitmovement == 3; }, 600)) << "no impact";
  game.wp1().bonushit = 1;      // the impact's frame: the check comes 7 frames later
  rebirthThroughTheMenu(game);  // six frames
  EXPECT_EQ(game.wp1().monsterhp, floorHp(1, 100));
  game.frame();
  EXPECT_DOUBLE_EQ(game.wp1().monsterhp, floorHp(1, 100) - game.wp1().damage1);
}

}  // namespace
}  // namespace delve::testing
