/*
 * Runs whole games frame by frame and checks what start-up makes of a new or a stored game: values
 * worked out again, kills carried over, potions removed, and the frames at which input, music,
 * income and saving begin. A stored game is written into the test's storage before start-up,
 * together with any scripted random draws. runThrough(n) ends with frame n done and frame() runs
 * one more, so pairs of checks around such a step pin an event to its exact frame.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/formulas.h"
#include "core/save_file.h"
#include "core/sounds.h"
#include "support/test_game.h"

namespace delve {
namespace {

using testing::TestGame;

// A game whose save file holds `saved` (written before start-up).
TestGame gameSavedAs(const Wp1& saved, std::initializer_list<ScriptedRandom::Draw> draws = {}) {
  // The lambda refers to `saved` and `draws`, so it has to run during construction, before these
  // arguments go out of life.
  return TestGame([&](TestGame& t) {
    SaveFile(t.storage()).write(saved);
    // Leaves the main file as the only save, so what the game loads can come from nowhere else.
    t.storage().files().erase(SaveFile::kBackupName);
    t.random().queue(draws);
  });
}

TEST(StartUp, NewGameValues) {
  TestGame t;
  t.frame();
  const Wp1& s = t.wp1();
  EXPECT_EQ(s.stage, 1);
  EXPECT_EQ(s.money, 0);
  EXPECT_EQ(s.crystal, 0);
  EXPECT_EQ(s.weaponlevel, 0);
  EXPECT_EQ(s.weapondamage, 10);
  EXPECT_EQ(s.damage1, 10);
  EXPECT_EQ(s.realdamage, 10);
  EXPECT_EQ(s.monsterhp, 25);
  EXPECT_NEAR(s.tmonsterhp, 25.859, 0.001);
  // The bar is 125 wide and rounded up: 25 / 25.859 * 125 is 120.85, which gives 121.
  EXPECT_EQ(s.hppixel, 121);
  EXPECT_EQ(s.speedvar, 6);
  EXPECT_EQ(s.movement, 1);
  EXPECT_EQ(s.onpopup, 1);
  EXPECT_EQ(s.option, (std::array<double, kStatCount>{0, 0, 0, 140, 100, 10, 0, 30, 100, 100, 0, 100, 100}));
  EXPECT_EQ(t.func().option[3], "크리티컬 데미지 ");
  EXPECT_EQ(t.func().option[5], "추가공격 확률");
  EXPECT_EQ(t.func().d[8], "1개당 100억마일");
  EXPECT_EQ(t.func().w[30], "제작자 여의봉");
  EXPECT_EQ(t.func().popup[12], "게임을 종료하시겠습니까?");
  EXPECT_EQ(t.world().count("startback"), 1);
  EXPECT_EQ(t.world().count("character") + t.world().count("cha_torso") + t.world().count("cha_pant"), 3);
  EXPECT_EQ(t.world().find("character")->x, -112);
  EXPECT_EQ(t.services().signInStarts, 1);  // not signed in: the sign-in starts
}

TEST(StartUp, InputOpensAndTheHeroWalksAtFrameNinety) {
  TestGame t;
  t.runThrough(89);
  EXPECT_EQ(t.wp1().onpopup, 1);
  EXPECT_EQ(t.world().find("character")->speed, 0);
  EXPECT_EQ(t.world().count("startback"), 1);
  t.frame();  // frame 90
  EXPECT_EQ(t.wp1().onpopup, 0);
  EXPECT_EQ(t.world().count("startback"), 0);
  EXPECT_EQ(t.world().find("cha_pant")->speed, 6);
  // The music loop has to be the latest audio call, which ties its start to this same frame.
  EXPECT_EQ(t.audio().calls().back().type, SilentAudio::Call::Loop);
  EXPECT_EQ(t.audio().calls().back().sound, sounds::kBacksound);
}

TEST(StartUp, FirstAutosaveTickAtThreeHundredAndWritesFromThreeHundredAndOne) {
  TestGame t;
  // Counts the main file alone, so writes to a backup cannot blur the number.
  const auto writes = [&] { return t.storage().writes(SaveFile::kFileName); };
  t.runThrough(300);
  // The tick in frame 300 only asks for a save; the write follows in the next frame.
  EXPECT_EQ(t.storage().writes(), 0);
  t.frame();  // 301
  EXPECT_EQ(writes(), 1);
  EXPECT_TRUE(t.storage().files().count(SaveFile::kFileName));
  t.runThrough(600);
  EXPECT_EQ(writes(), 1);
  t.frame();  // 601
  EXPECT_EQ(writes(), 2);
}

TEST(StartUp, IncomeCounterWaitsOneHundredFiftyOneFramesOnEveryStart) {
  Wp1 saved;
  saved.build[0] = 3;
  saved.build[1] = 2;  // 11 miles a payment
  TestGame t = gameSavedAs(saved);
  t.runThrough(150);
  EXPECT_EQ(t.wp1().money, 0);
  t.frame();
  EXPECT_EQ(t.wp1().money, 11);
  // Payments come 150 frames apart after the first at 151, so the second is due at 301 and not a
  // frame sooner.
  t.runThrough(300);
  EXPECT_EQ(t.wp1().money, 11);
  t.frame();
  EXPECT_EQ(t.wp1().money, 22);
}

TEST(StartUp, SavedKillAdvancesToTheNextFloorWithAFreshMonster) {
  struct Case {
    const char* name;
    double savedKind, newKind;
    int webs;
    double webX;
  } cases[] = {
      {"kind 4 after a kill of kind 4 gets a rolled web", 4, 4, 1, 465},
      {"a dead kind 4 followed by another kind shows no web", 4, 7, 0, 0},
      {"kind 4 rolled after another kind", 9, 4, 1, 465},
  };
  for (const Case& c : cases) {
    Wp1 saved;
    saved.stage = 7;
    // Health below zero is a kill that was saved before the floor moved on; start-up finishes it
    // and goes from floor 7 to 8.
    saved.monsterhp = -3;
    saved.monsternum = c.savedKind;
    // Above the new floor 8, so the record must stay at 9 and not follow the stage.
    saved.highstage = 9;
    saved.plusstage = 20;
    // The scripted draw answers a roll from 1 to 41 with the kind this case wants.
    TestGame t = gameSavedAs(saved, {{1, 41, c.newKind}});  // the next floor's kind, of all 41
    t.frame();
    const Wp1& s = t.wp1();
    EXPECT_EQ(s.stage, 8) << c.name;
    EXPECT_DOUBLE_EQ(s.monsterhp, floorHp(8, 100)) << c.name;
    EXPECT_DOUBLE_EQ(s.tmonsterhp, floorHp(8, 100)) << c.name;
    EXPECT_EQ(s.hppixel, 125) << c.name;
    EXPECT_EQ(s.monsternum, c.newKind) << c.name;
    EXPECT_EQ(s.highstage, 9) << c.name;
    EXPECT_EQ(s.plusstage, 20) << c.name;
    EXPECT_EQ(t.world().count("booty_1"), 0) << c.name;  // the killed monster's loot never drops
    // Stops the test on a wrong count, because the next check dereferences the web that find
    // returns.
    ASSERT_EQ(t.world().count("spiderweb"), c.webs) << c.name;
    if (c.webs) {
      EXPECT_EQ(t.world().find("spiderweb")->x, c.webX) << c.name;
    }
  }
}

TEST(StartUp, LoadedLivingKindFourKeepsItsWebAtItsOwnPlace) {
  Wp1 saved;
  saved.monsternum = 4;
  saved.monsterhp = 20;
  TestGame t = gameSavedAs(saved);
  t.frame();
  ASSERT_EQ(t.world().count("spiderweb"), 1);
  // A web loaded with its monster stands at 466, while one rolled for a new floor stands at 465.
  EXPECT_EQ(t.world().find("spiderweb")->x, 466);
  EXPECT_EQ(t.wp1().stage, 1);
  // The saved 20 is kept, not refilled: 20 of about 25.859 gives 96.7, rounded up to 97.
  EXPECT_EQ(t.wp1().hppixel, std::ceil(20 / floorHp(1, 100) * 125));
}

TEST(StartUp, PotionsInForceAtTheLastSaveAreTakenOut) {
  Wp1 saved;
  saved.potion = {0, 1, 1, 1, 1};
  // The stored stats still include the potion bonuses: 10 each on options 4, 3 and 7, and 15 on
  // option 8. Start-up must take off exactly these amounts.
  saved.option[4] = 110;
  saved.option[3] = 150;
  saved.option[7] = 40;
  saved.option[8] = 115;
  saved.potiontime[1] = 900;  // not saved anyway
  TestGame t = gameSavedAs(saved);
  t.frame();
  const Wp1& s = t.wp1();
  EXPECT_EQ(s.potion, (std::array<double, 5>{0, 0, 0, 0, 0}));
  EXPECT_EQ(s.option[4], 100);
  EXPECT_EQ(s.option[3], 140);
  EXPECT_EQ(s.option[7], 30);
  EXPECT_EQ(s.option[8], 100);
  EXPECT_EQ(s.damage1, 10);  // the attack value is worked out after the bonus is gone
  EXPECT_EQ(s.potiontime[1], 0);
  // Goes past frame 90, when the opening cover is gone, so a potion still in force would have its
  // picture drawn.
  t.runThrough(95);
  EXPECT_EQ(t.drawn().findSprite("potion1_"), nullptr);
}

TEST(StartUp, SavedSilenceIsAppliedBeforeTheMusicStarts) {
  Wp1 saved;
  saved.sound = 0;
  TestGame t = gameSavedAs(saved);
  t.runThrough(90);
  std::vector<int> silenced;
  bool musicAfterSilence = false;
  for (const auto& call : t.audio().calls()) {
    if (call.type == SilentAudio::Call::Volume && call.volume == 0) silenced.push_back(call.sound);
    // Set again at each loop call, so it records whether all five volumes were already zero when
    // the latest loop began.
    if (call.type == SilentAudio::Call::Loop) musicAfterSilence = silenced.size() == 5;
  }
  EXPECT_EQ(silenced, (std::vector<int>{0, 1, 3, 4, 5}));
  EXPECT_TRUE(musicAfterSilence);
}

TEST(StartUp, DerivedValuesAreRecomputedFromTheirInputs) {
  Wp1 saved;
  saved.weaponlevel = 100;
  saved.weapondamage = 1;  // stale stored values are replaced
  saved.speedvar = 99;
  // 105 percent of the base speed 6 is 6.3, the value rounded down below.
  saved.option[12] = 105;
  saved.option[6] = 5;
  TestGame t = gameSavedAs(saved);
  t.frame();
  EXPECT_NEAR(t.wp1().weapondamage, 7193.5, 0.1);
  // Option 6 adds a flat 5, so the result is about 7198.5.
  EXPECT_DOUBLE_EQ(t.wp1().damage1, (t.wp1().weapondamage + 5) * 100 / 100);
  EXPECT_EQ(t.wp1().speedvar, 6);  // 6.3 rounded down at start-up
}

TEST(StartUp, MonsterPictureFlipsEveryFifteenFrames) {
  TestGame t;
  std::vector<std::int64_t> flips;
  // Frame changes are measured from 0, so the picture must still be 0 after the first frame or the
  // list would gain an extra entry.
  double last = 0;
  t.frame();
  while (t.game().lastFrame() < 95) {
    t.frame();
    if (t.wp1().monsterspeed != last) flips.push_back(t.game().lastFrame());
    last = t.wp1().monsterspeed;
  }
  EXPECT_EQ(flips, (std::vector<std::int64_t>{15, 30, 45, 60, 75, 90}));
}

}  // namespace
}  // namespace delve

namespace delve {
namespace {

TEST(SaveRequests, TwoInOneFrameGiveOneWriteOnTheNextFrame) {
  testing::TestGame t;
  t.runThrough(298);
  // The save button's release lands in frame 300, the frame of the autosave tick.
  t.game().press(600, 130);
  t.frame();  // 299
  t.game().release(600, 130);
  t.frame();  // 300
  // Both requests, the button's and the autosave's, are pending now and neither has written.
  EXPECT_EQ(t.storage().writes(), 0);
  t.frame();  // 301
  EXPECT_EQ(t.storage().writes(SaveFile::kFileName), 1);
  // Stops at 600 to catch a late second write, since the next autosave writes at 601 and would
  // hide it.
  t.runThrough(600);
  EXPECT_EQ(t.storage().writes(SaveFile::kFileName), 1);
}

}  // namespace
}  // namespace delve
