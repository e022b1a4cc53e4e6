/*
 * Steps the battle scene frame by frame to pin down where the hero stops, how the scene changes
 * with the floor and what the two floor markers trigger. The field movement ties this together: 1
 * is walking to a monster and can end in the stop zone, 0 is standing, and 2 is walking on after a
 * kill, which passes through the zone. Touching intouch starts the darkening; touching outtouch
 * raises the floor, picks the next monster and sends the hero back to the left. Tests place the
 * hero by setting x on all HeroLayer objects, so that the layers stay together.
 */
#include <cmath>

#include "battle/battle_area.h"
#include "battle/floor.h"
#include "battle/loot.h"
#include "battle_fixture.h"
#include "core/formulas.h"
#include "core/kinds.h"

namespace delve::testing {
namespace {

using WalkTest = BattleTest;

TEST_F(WalkTest, FirstFramesOfANewGameStopTheHeroAt356AndSwingAt169) {
  game.runThrough(89);
  EXPECT_EQ(hero().speed, 0) << "the hero stands until the end of start-up";
  game.runThrough(90);
  EXPECT_EQ(hero().x, -106) << "walking starts in frame 90";
  game.runThrough(kStopFrame - 1);
  // 77 moves of 6 from -106 lead to 356. That is inside the stop zone, but the check looks at the
  // position before a move, so the stop comes one frame later.
  EXPECT_EQ(hero().x, 356);
  EXPECT_EQ(game.wp1().movement, 1);
  game.runThrough(kStopFrame);
  EXPECT_EQ(game.wp1().movement, 0);
  // Stopping shifts the layers 10 to the right, from 356 to 366, and hides them.
  for (HeroLayer* layer : game.world().all<HeroLayer>()) {
    EXPECT_EQ(layer->x, 366) << layer->kind();
    EXPECT_EQ(layer->speed, 0) << layer->kind();
    EXPECT_FALSE(layer->visible) << layer->kind();
  }
  EXPECT_EQ(game.wp1().hitmovement, 0);
  game.runThrough(kFirstSwingFrame);
  EXPECT_EQ(game.wp1().hitmovement, 1) << "state 0 ran in frame 169";
  const double hp = game.wp1().monsterhp;
  game.runThrough(177);
  EXPECT_EQ(game.wp1().monsterhp, hp);
  game.runThrough(178);
  EXPECT_LT(game.wp1().monsterhp, hp) << "the first impact lands in frame 178";
}

// The zone holds the whole positions 354..549, checked on the position before this frame's move.
TEST_F(WalkTest, StopZoneIsStrictlyBetween353And550) {
  game.runThrough(100);
  struct Case {
    double x;
    bool stops;
  };
  for (Case c : {Case{353, false}, Case{354, true}, Case{549, true}, Case{550, false}}) {
    game.wp1().movement = 1;
    // Speed 0 keeps x at the tested value, so a change of x can only be the shift of 10 made by
    // the stop.
    for (HeroLayer* l : game.world().all<HeroLayer>()) l->x = c.x, l->speed = 0, l->visible = true;
    game.frame();
    EXPECT_EQ(game.wp1().movement == 0, c.stops) << "x " << c.x;
    EXPECT_EQ(hero().x, c.stops ? c.x + 10 : c.x) << "x " << c.x;
  }
}

// The zone holds 196 whole positions, 354 to 549, so a step of up to 196 cannot jump over it,
// while a step of 197 could.
TEST_F(WalkTest, EveryWalkSpeedFrom1To196StopsInsideTheZone) {
  game.runThrough(100);
  for (int speed = 1; speed <= 196; ++speed) {
    game.wp1().movement = 1;
    for (HeroLayer* l : game.world().all<HeroLayer>()) l->x = -112, l->speed = speed, l->visible = true;
    // At speed 1 the way from -112 to 354 takes 466 frames, well within the limit of 1000.
    ASSERT_TRUE(game.runUntil([&] { return game.wp1().movement == 0; }, 1000)) << "speed " << speed;
    // Taking off the shift of 10 gives the position that the check saw.
    const double x = hero().x - 10;
    EXPECT_GT(x, 353) << "speed " << speed;
    EXPECT_LT(x, 550) << "speed " << speed;
  }
}

TEST_F(WalkTest, WalkingOnAfterAKillDoesNotStopInTheZone) {
  game.runThrough(100);
  game.wp1().movement = 2;
  // 400 is inside the zone, yet with movement 2 the hero just makes its normal move of 6, to 406.
  for (HeroLayer* l : game.world().all<HeroLayer>()) l->x = 400;
  game.frame();
  EXPECT_EQ(game.wp1().movement, 2);
  EXPECT_EQ(hero().x, 406);
}

// The remainder of the floor by 50 picks the picture, five floors to each: 146 leaves 46, which is
// in the tenth group, while 50 and 100 leave 0 and use above_1 like floor 1.
TEST(BackdropTest, FollowsTheFloorInStepsOfFiveAndRestartsOnMultiplesOf50) {
  struct Case {
    double floor;
    const char* backdrop;
  };
  for (Case c : {Case{1, "above_1"}, Case{5, "above_1"}, Case{6, "above_2"}, Case{49, "above_10"},
                 Case{50, "above_1"}, Case{51, "above_1"}, Case{100, "above_1"}, Case{146, "above_10"}})
    EXPECT_EQ(backdropFor(c.floor), c.backdrop) << "floor " << c.floor;
}

TEST_F(WalkTest, MonsterPictureFlipsEveryFifteenFramesWhetherOrNotAFightIsOn) {
  // 14/15 and 29/30 straddle a flip; 165 falls in the walk and 180 in the fight. 165 / 15 is 11,
  // which is odd and gives 1; 180 / 15 is 12 and gives 0.
  for (std::int64_t f : {14, 15, 29, 30, 165, 180}) {
    game.runThrough(f);
    EXPECT_EQ(game.wp1().monsterspeed, (f / 15) % 2) << "frame " << f;
  }
  EXPECT_EQ(game.drawn().findSprite("monster__1")->frame, 0);
}

class FloorChangeTest : public BattleTest {
 protected:
  // Puts the hero just before a marker and walks it in.
  void walkInto(const char* marker) {
    Object* m = game.world().find(marker);
    ASSERT_NE(m, nullptr) << marker;
    // From 90 short of the marker, 20 frames at speed 6 allow a way of 120, enough to touch it.
    // The marker's disappearance is the sign that it was touched.
    for (HeroLayer* l : game.world().all<HeroLayer>()) l->x = m->x - 90;
    runUntil([&] { return count(marker) == 0; }, 20);
  }
  void placeMarkers() {
    // By frame 100 the hero is moving, since walking starts in frame 90, and movement 2 keeps the
    // stop zone from holding it.
    game.runThrough(100);
    game.wp1().movement = 2;
    createMarkers(game.game().context());
  }
};

TEST_F(FloorChangeTest, MarkersStandBeyondTheRightEdgeAndAreNeverDrawn) {
  placeMarkers();
  game.frame();
  Object* in = game.world().find("intouch");
  Object* out = game.world().find("outtouch");
  ASSERT_TRUE(in && out);
  EXPECT_EQ(in->x, 745);
  EXPECT_EQ(out->x, 1066);
  EXPECT_EQ(in->y, 330);
  EXPECT_FALSE(in->visible);
  EXPECT_EQ(game.drawn().findSprite("marker"), nullptr);
}

TEST_F(FloorChangeTest, FirstMarkerDarkensTheScreenOver25Frames) {
  placeMarkers();
  walkInto("intouch");
  EXPECT_EQ(hero().fadep, 1);
  // Only the first marker is used up here; the floor changes at the second.
  EXPECT_EQ(count("outtouch"), 1);
  game.runFrames(25);
  EXPECT_NEAR(hero().bfade, 1, 1e-9);
  const DrawnSprite* overlay = game.drawn().findSprite("bfade_");
  ASSERT_NE(overlay, nullptr);
  EXPECT_NEAR(overlay->opacity, hero().bfade, 1e-12);
  EXPECT_EQ(game.drawn().countSprites("bfade_"), 2) << "wp1 and fadesprite both draw it while walking";
  // It darkens the battle scene from its top to the HUD strip, and nothing of the strip.
  EXPECT_EQ(overlay->x, 0);
  EXPECT_EQ(overlay->y, 100);
  const SpriteInfo* picture = game.game().platform().catalogue.sprite("bfade_");
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(picture->width, 720);
  EXPECT_EQ(overlay->y + picture->height, game.world().find(kinds::object37)->y);
}

TEST_F(FloorChangeTest, FirstFloorChangeOfANewGame) {
  game.services().signedInValue = true;
  placeMarkers();
  walkInto("intouch");
  const int reseeds = game.random().reseeds();
  // A queued entry holds the two bounds of the draw and then the value it returns.
  game.random().queue({1, 41, 7});  // the new kind, of all 41
  walkInto("outtouch");
  Wp1& s = game.wp1();
  EXPECT_EQ(s.stage, 2);
  EXPECT_EQ(s.highstage, 2);
  EXPECT_EQ(s.plusstage, 1);
  EXPECT_EQ(s.movement, 1);
  EXPECT_EQ(s.monsternum, 7);
  EXPECT_EQ(s.tmonsterhp, floorHp(2, 100));
  EXPECT_EQ(s.monsterhp, s.tmonsterhp);
  EXPECT_EQ(s.hppixel, 125);
  EXPECT_EQ(game.world().find<BattleArea>()->sprite, "above_1");
  EXPECT_EQ(game.random().reseeds(), reseeds + 1);
  const SpriteInfo* picture = shippedCatalogue().sprite("monster__7");
  // Damage numbers are placed by the size of the monster's picture, so the spot must be worked out
  // again for each new kind.
  EXPECT_EQ(s.damagex, 434 + picture->width / 2.0);
  EXPECT_EQ(s.damagey, 420 - picture->height);
  for (HeroLayer* l : game.world().all<HeroLayer>()) EXPECT_EQ(l->x, -100) << l->kind();
  EXPECT_EQ(hero().bfade, 1);
  EXPECT_EQ(hero().mfade, 1);
  EXPECT_EQ(hero().fadep, 0);
  ASSERT_EQ(game.services().posts.size(), 2u);
  EXPECT_EQ(game.services().posts[0].second, 2);
  EXPECT_EQ(game.services().posts[1].second, 1);
  // From x -100 the hero needs 76 moves at speed 6 to reach 356 again.
  const std::int64_t changed = game.game().lastFrame();
  runUntil([&] { return s.movement == 0; }, 200);
  // -100 + 76 * 6 = 356, and one more frame runs the check that stops the hero, hence 77.
  EXPECT_EQ(game.game().lastFrame(), changed + 77);
}

TEST_F(FloorChangeTest, HighstageRisesOnlyPastTheDeepestFloorButPlusstageAlways) {
  placeMarkers();
  game.wp1().highstage = 30;
  game.wp1().plusstage = 40;
  // The hero goes straight to the second marker, which changes the floor without the first. Floor
  // 2 is not past 30, so highstage stays, while plusstage goes from 40 to 41.
  walkInto("outtouch");
  EXPECT_EQ(game.wp1().stage, 2);
  EXPECT_EQ(game.wp1().highstage, 30);
  EXPECT_EQ(game.wp1().plusstage, 41);
  EXPECT_TRUE(game.services().posts.empty()) << "no scores are posted when not signed in";
}

TEST_F(FloorChangeTest, KindFourComesWithExactlyOneWebThatGoesOnTheNextFloor) {
  placeMarkers();
  game.random().queue({1, 41, 4});
  walkInto("outtouch");
  ASSERT_EQ(count("spiderweb"), 1);
  EXPECT_EQ(game.world().find("spiderweb")->x, 465);
  EXPECT_EQ(game.world().find("spiderweb")->y, 100);
  // The first change used up its outtouch marker. movement is 1 after it, but walkInto starts at
  // 1066 - 90 = 976, past the stop zone, so the hero is not held.
  createMarkers(game.game().context());
  game.random().queue({1, 41, 9});
  walkInto("outtouch");
  EXPECT_EQ(count("spiderweb"), 0);
}

TEST_F(FloorChangeTest, ItemLeftOnTheGroundIsPickedUpWithTheFloorOfThatMoment) {
  game.runThrough(100);
  game.wp1().stage = 99;
  // The item is made on floor 99 and touched on floor 100, so the bounds of the draw tell which
  // floor it used.
  LootItem& item = game.world().create<LootItem>(game.game().context(), *lootRow("booty_1"));
  item.x = 200;
  item.y = 449;
  game.wp1().stage = 100;
  game.random().queue({121, 60, 77});  // the bounds of floor 100, not 99
  for (HeroLayer* l : game.world().all<HeroLayer>()) l->x = 150;
  game.frame();
  EXPECT_EQ(count("booty_1"), 0);
  EXPECT_TRUE(game.random().empty());
  EXPECT_EQ(game.wp1().m[1], 77);
}

}  // namespace
}  // namespace delve::testing
