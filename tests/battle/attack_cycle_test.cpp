/*
 * Plays the fight frame by frame and checks the swing's timing, its damage, what a kill sets off
 * and what is drawn. Most tests bring the hero to the first monster, overwrite fields of wp1,
 * queue the random draws and then run to the swing's start; later moments are offsets from that
 * frame. The draws must be queued before the swing starts, because its first frame already takes
 * the bonus roll. The impact comes at +9, and at +16 a rolled bonus hit lands before the check for
 * a dead monster.
 */
#include <algorithm>
#include <cmath>

#include "battle/floating_number.h"
#include "battle/floor.h"
#include "battle_fixture.h"
#include "core/formulas.h"
#include "core/sounds.h"

namespace delve::testing {
namespace {

// The swing's draws: the bonus hit's roll and the critical roll, both of 0 to 100.
constexpr ScriptedRandom::Draw kBonusHit{0, 100, 0}, kNoBonusHit{0, 100, 50}, kNoCritical{0, 100, 100};

class AttackCycleTest : public BattleTest {
 protected:
  // The frame in which the next run of state 0 happens, from a stopped hero.
  std::int64_t runToSwingStart() {
    // State 0 leaves hitmovement at 1, so the first frame that shows 1 is the one in which it ran.
    // Call this only with the hero stopped, since no swing starts while he walks.
    runUntil([&] { return game.wp1().hitmovement == 1; }, 100);
    return game.game().lastFrame();
  }
};

// Frames counted from the run of state 0 of the first swing.
TEST_F(AttackCycleTest, SwingTimelineWhileTheMonsterLives) {
  walkToMonster();
  // Enough hit points that no hit in this test can end the fight.
  game.wp1().monsterhp = 1e9;
  game.wp1().tmonsterhp = 1e9;
  const std::int64_t start = runToSwingStart();
  EXPECT_EQ(start, kFirstSwingFrame);
  struct Step {
    int frame;
    double hitmovement;
    double weaponangle;
    double hitsubimg;
  };
  // The wind-up holds until +6, the strike begins at +7 and moves on every two frames, turning the
  // weapon one degree each time, and +15 returns to state 0. The next swing starts at +31, so a
  // full cycle is 31 frames.
  const Step steps[] = {{0, 1, 92, 0},   {6, 1, 92, 0},   {7, 2, 328, 1},  {9, 3, 327, 2},
                        {11, 4, 326, 3}, {13, 5, 325, 3}, {15, 0, 324, 3}, {31, 1, 92, 0}};
  for (const Step& st : steps) {
    game.runThrough(start + st.frame);
    EXPECT_EQ(game.wp1().hitmovement, st.hitmovement) << "frame +" << st.frame;
    EXPECT_EQ(game.wp1().weaponangle, st.weaponangle) << "frame +" << st.frame;
    EXPECT_EQ(game.wp1().hitsubimg, st.hitsubimg) << "frame +" << st.frame;
  }
  EXPECT_EQ(game.wp1().hit1x, 395);
  EXPECT_EQ(game.wp1().hit1y, 395);
  // +38 is 7 frames into the second swing (31 + 7), where the weapon leaves its wind-up place for
  // the striking one.
  game.runThrough(start + 38);
  EXPECT_EQ(game.wp1().hit1x, 414);
  EXPECT_EQ(game.wp1().hit1y, 424);
}

TEST_F(AttackCycleTest, ImpactAtPlusNineCheckAtPlusSixteenAndStressFallsOncePerSwing) {
  walkToMonster();
  game.wp1().monsterhp = game.wp1().tmonsterhp = 1e9;
  // The order is the order of use: bonus roll, damage roll of 8 to 12 coming out 10, critical roll
  // that misses. Both hits therefore take 10.
  game.random().queue({kBonusHit, {8, 12, 10}, kNoCritical});
  const std::int64_t start = runToSwingStart();
  game.runThrough(start + 8);
  EXPECT_EQ(game.wp1().monsterhp, 1e9);
  game.runThrough(start + 9);
  EXPECT_EQ(game.wp1().monsterhp, 1e9 - 10);
  EXPECT_EQ(game.wp1().stress, 599);
  EXPECT_EQ(count("damage_"), 1);
  EXPECT_EQ(game.audio().plays(sounds::kHit1), 1);
  game.runThrough(start + 15);
  EXPECT_EQ(game.wp1().monsterhp, 1e9 - 10);
  game.runThrough(start + 16);
  EXPECT_EQ(game.wp1().monsterhp, 1e9 - 20) << "the bonus hit lands the same damage";
  EXPECT_EQ(game.wp1().stress, 599) << "the bonus hit leaves stress";
  EXPECT_EQ(count("damage_"), 2);
  EXPECT_EQ(game.audio().plays(sounds::kHit1), 2);
  EXPECT_EQ(game.wp1().hppixel, hpPixel(1e9 - 20, 1e9));
}

TEST_F(AttackCycleTest, KillFoundByTheCheckIsFollowedBy27FramesOfStandingThenWalkAndLoot) {
  walkToMonster();
  game.wp1().monsternum = 4;
  // Any web already there is removed, so the counts below follow this single one.
  game.world().destroyAll("spiderweb");
  createWeb(game.game().context(), 466);
  // The impact at +9 takes 10 and leaves -5, yet nothing reacts until the check at +16.
  game.wp1().monsterhp = 5;
  game.random().queue({kNoBonusHit, {8, 12, 10}, kNoCritical});
  const std::int64_t start = runToSwingStart();
  game.runThrough(start + 15);
  EXPECT_EQ(count("intouch"), 0);
  EXPECT_EQ(count("spiderweb"), 1);
  game.runThrough(start + 16);
  EXPECT_EQ(game.wp1().hitmovement, 6);
  EXPECT_NEAR(hero().mfade, 0.99 - 0.08, 1e-12) << "set to 0.99, then the step of the same frame";
  EXPECT_EQ(count("spiderweb"), 0);
  EXPECT_EQ(count("intouch"), 1);
  EXPECT_EQ(count("outtouch"), 1);
  // With a step of 0.08 in each frame from +16 on, +27 has had 12 steps and stands at 0.99 - 0.96
  // = 0.03, while +28 has had 13 and falls to -0.05.
  game.runThrough(start + 27);
  EXPECT_GT(hero().mfade, 0);
  game.runThrough(start + 28);
  EXPECT_LE(hero().mfade, 0) << "invisible 13 frames after the kill";
  game.runThrough(start + 42);
  EXPECT_EQ(game.wp1().movement, 0);
  EXPECT_EQ(count("booty_1"), 0);
  // The kill was found at +16, and 16 + 27 = 43 is the first walking frame.
  game.runThrough(start + 43);
  EXPECT_EQ(game.wp1().movement, 2);
  EXPECT_EQ(game.wp1().hitmovement, 0);
  EXPECT_EQ(count("booty_1"), 1) << "the loot drops in the frame the hero walks on";
  for (HeroLayer* l : game.world().all<HeroLayer>()) {
    EXPECT_TRUE(l->visible) << l->kind();
    EXPECT_EQ(l->speed, game.wp1().speedvar) << l->kind();
  }
  // 37 frames into the walk, longer than the 31-frame cycle, so a swing timer left running would
  // have fired by now.
  game.runThrough(start + 80);
  EXPECT_EQ(game.wp1().hitmovement, 0) << "no swing runs while walking";
}

TEST_F(AttackCycleTest, KillByTheImpactStillLandsTheRolledBonusHitFirst) {
  walkToMonster();
  game.wp1().monsterhp = 5;
  game.random().queue({kBonusHit, {8, 12, 10}, kNoCritical});
  const std::int64_t start = runToSwingStart();
  game.runThrough(start + 16);
  // 5 - 10 at the impact and another 10 from the bonus hit make -15; the kill state, 6, follows in
  // the same frame.
  EXPECT_EQ(game.wp1().monsterhp, -15);
  EXPECT_EQ(count("damage_"), 2);
  EXPECT_EQ(game.wp1().hitmovement, 6);
}

TEST_F(AttackCycleTest, TapsThatEmptyTheHpDoNotEndTheFightBeforeTheNextCheck) {
  walkToMonster();
  // Zero hit points before the swing starts stand for taps that have already emptied the bar.
  game.wp1().monsterhp = 0;
  game.random().queue({kNoBonusHit, {8, 12, 10}, kNoCritical});
  const std::int64_t start = runToSwingStart();
  game.runThrough(start + 9);
  EXPECT_EQ(game.wp1().movement, 0);
  EXPECT_EQ(game.wp1().monsterhp, -10) << "one more impact lands";
  EXPECT_EQ(count("intouch"), 0);
}

// One swing's inputs and results: damage1 is the attack value, stat7 the critical chance put into
// option[7], and critDraw and damageDraw the values the two rolls come out at. criticalfont is 3
// for a critical hit and 2 otherwise.
struct RollCase {
  const char* name;
  double damage1, critDraw, stat7, damageDraw;
  double lo, hi;  // the damage roll's bounds
  double realdamage, criticalfont;
  const char* shown;
  // A failing row names itself rather than dumping its bytes.
  friend void PrintTo(const RollCase& c, std::ostream* out) { *out << c.name; }
};

class DamageRollTest : public AttackCycleTest, public ::testing::WithParamInterface<RollCase> {};

TEST_P(DamageRollTest, RollsBetweenTheBoundsAndMultipliesCriticals) {
  const RollCase& c = GetParam();
  walkToMonster();
  game.wp1().damage1 = c.damage1;
  game.wp1().option[7] = c.stat7;
  game.wp1().monsterhp = game.wp1().tmonsterhp = 1e30;
  game.random().queue({kNoBonusHit, {c.lo, c.hi, c.damageDraw}, {0, 100, c.critDraw}});
  const std::int64_t start = runToSwingStart();
  // The bonus roll was taken in the swing's first frame; clearing the record leaves the damage and
  // critical rolls as the two counted by +7.
  game.random().clearDraws();
  game.runThrough(start + 7);
  const auto& draws = game.random().draws();
  ASSERT_EQ(draws.size(), 2u);
  EXPECT_DOUBLE_EQ(game.wp1().realdamage, c.realdamage);
  EXPECT_EQ(game.wp1().criticalfont, c.criticalfont);
  game.runThrough(start + 9);
  const DrawnText* number = game.drawn().findText(c.shown);
  ASSERT_NE(number, nullptr) << c.shown;
  EXPECT_EQ(number->font, c.criticalfont == 3 ? "font3" : "font2");
  EXPECT_EQ(number->color, c.criticalfont == 3 ? colors::kRed : colors::kBlack);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DamageRollTest,
    ::testing::Values(RollCase{"LowestNormalHit", 10, 31, 30, 8, 8, 12, 8, 2, "8"},
                      RollCase{"HighestNormalHit", 10, 100, 30, 12, 8, 12, 12, 2, "12"},
                      RollCase{"CriticalAtTheChanceIsIncluded", 10, 30, 30, 8, 8, 12, 11.2, 3, "11"},
                      RollCase{"HighestCriticalShowsTheWholePart", 10, 0, 30, 12, 8, 12, 16.8, 3, "16"},
                      RollCase{"ZeroCriticalChanceStillHitsOnZero", 10, 0, 0, 9, 8, 12, 12.6, 3, "12"},
                      RollCase{"FractionalBoundsRoundInwards", 10.694, 100, 30, 9, 9, 12, 9, 2, "9"},
                      RollCase{"AttackValuesBeyond64Bits", 1e20, 100, 30, 9e19, 8e19, 1.2e20, 9e19, 2,
                               "90000000000000000000"}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(AttackCycleTest, CrossingBoundsHitWithTheRoundedAttackValueWithoutADraw) {
  walkToMonster();
  // 0.8 and 1.2 times 0.5 are 0.4 and 0.6, which round inwards to 1 and 0. The bounds cross, so
  // there is nothing to roll and 0.5 rounds to 1.
  game.wp1().damage1 = 0.5;
  game.wp1().monsterhp = game.wp1().tmonsterhp = 1e9;
  game.random().queue({kNoBonusHit, kNoCritical});
  const std::int64_t start = runToSwingStart();
  game.random().clearDraws();
  game.runThrough(start + 7);
  ASSERT_EQ(game.random().draws().size(), 1u) << "only the critical roll";
  EXPECT_EQ(game.wp1().realdamage, 1);
}

TEST_F(AttackCycleTest, BonusHitChanceFollowsStat5) {
  struct Case {
    double stat5, draw, bonushit;
  };
  // The draw must be below the stat, unlike the critical roll: 10 hits on 9 but not on 10, so a
  // hit on a draw of 100 takes 101.
  for (Case c : {Case{0, 0, 0}, Case{10, 9, 1}, Case{10, 10, 0}, Case{101, 100, 1}}) {
    TestGame g;
    g.runThrough(kStopFrame);
    g.wp1().option[5] = c.stat5;
    g.random().queue({0, 100, c.draw});
    const int reseeds = g.random().reseeds();
    g.frame();
    EXPECT_EQ(g.wp1().bonushit, c.bonushit) << "stat 5 " << c.stat5 << ", draw " << c.draw;
    EXPECT_EQ(g.random().reseeds(), reseeds + 1) << "every swing reseeds";
  }
}

TEST_F(AttackCycleTest, TimerZeroDoesNothingWhileTheHeroWalks) {
  game.runThrough(100);
  // Sets the swing's timer to run out in the next frame, long before the hero stops at frame 168.
  state().setTimer(0, 1);
  game.frame();
  EXPECT_EQ(game.wp1().hitmovement, 0);
  EXPECT_TRUE(game.random().draws().empty());
}

TEST_F(AttackCycleTest, FightIsDrawnMonsterWeaponBarThenPose) {
  walkToMonster();
  game.runThrough(kFirstSwingFrame + 9);
  const auto& sprites = game.drawn().sprites();
  auto at = [&](std::string_view name) {
    return std::find_if(sprites.begin(), sprites.end(), [&](const DrawnSprite& s) { return s.name == name; });
  };
  auto monster = at("monster__1");
  ASSERT_NE(monster, sprites.end());
  // Seven sprites are read by position from the monster on, so the list must reach that far.
  ASSERT_GE(sprites.end() - monster, 7);
  const Wp1& s = game.wp1();
  EXPECT_EQ(monster->x, s.damagex);
  EXPECT_EQ(monster->y, 449);
  const DrawnSprite& weapon = monster[1];
  EXPECT_EQ(weapon.name, "weapon__0");
  EXPECT_EQ(weapon.x, 414);
  EXPECT_EQ(weapon.y, 424);
  EXPECT_EQ(weapon.rotation, 327);
  const SpriteInfo* picture = shippedCatalogue().sprite("monster__1");
  // The bar is two sprites of one name: frame 1 first, then frame 0 over it, cut to hppixel wide.
  EXPECT_EQ(monster[2].name, "hpbar");
  EXPECT_EQ(monster[2].frame, 1);
  EXPECT_EQ(monster[2].x, 370 + picture->width / 2.0);
  EXPECT_EQ(monster[2].y, 394 - picture->height);
  EXPECT_EQ(monster[3].name, "hpbar");
  EXPECT_EQ(monster[3].frame, 0);
  EXPECT_EQ(monster[3].part.width, s.hppixel);
  EXPECT_EQ(monster[3].part.height, 12);
  EXPECT_EQ(monster[4].name, "hit_p1");
  EXPECT_EQ(monster[4].frame, 0);
  EXPECT_EQ(monster[5].name, "hit_t1");
  EXPECT_EQ(monster[5].frame, 2);
  EXPECT_EQ(monster[6].name, "hit_h1");
  EXPECT_EQ(monster[6].frame, 2);
  EXPECT_EQ(monster[6].x, 358);
  EXPECT_EQ(monster[6].y, 360);
  EXPECT_EQ(game.drawn().findSprite("weapon_0"), nullptr) << "no walking weapon during the fight";
  EXPECT_EQ(game.drawn().findSprite("bfade_"), nullptr) << "no overlay during the fight";
}

TEST_F(AttackCycleTest, HpBarFillFollowsHppixelAndIsLeftOutAtZero) {
  game.runThrough(100);
  const DrawnSprite* walkingWeapon = game.drawn().findSprite("weapon_0");
  ASSERT_NE(walkingWeapon, nullptr);
  EXPECT_EQ(walkingWeapon->x, hero().x + 35);
  EXPECT_EQ(walkingWeapon->rotation, 170);
  EXPECT_EQ(game.drawn().findSprite("hpbar"), nullptr) << "no bar while walking";
  walkToMonster();
  game.frame();
  EXPECT_EQ(game.drawn().countSprites("hpbar"), 2);
  EXPECT_EQ(game.wp1().hppixel, 121) << "a new game's monster starts at 25 of 25.86";
  // With no width or a negative one the fill is not drawn at all, and frame 1 remains as the
  // single bar sprite.
  for (double width : {0.0, -3.0}) {
    game.wp1().hppixel = width;
    game.frame();
    EXPECT_EQ(game.drawn().countSprites("hpbar"), 1) << "hppixel " << width;
    EXPECT_EQ(game.drawn().findSprite("hpbar")->frame, 1);
  }
}

}  // namespace
}  // namespace delve::testing
