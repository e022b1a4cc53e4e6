// Pets: bought and evolved on shop rows 8..13, and their followers that walk behind the hero.
#include "economy/pets.h"

#include <gtest/gtest.h>

#include <string>

#include "battle/hero.h"
#include "core/save_file.h"
#include "core/sounds.h"
#include "shop_game.h"

namespace delve::testing {
namespace {

// A null from the lookup passes through dynamic_cast as null. Callers that dereference the result
// at once rely on the pet being owned and its follower already made.
Follower* follower(TestGame& game, int pet) {
  return dynamic_cast<Follower*>(game.world().find(kinds::pet[pet]));
}

double heroX(TestGame& game) {
  return findCharacter(game.world())->x;
}

// How many followers each pet has, pets 1..6.
std::array<int, 6> followerCounts(TestGame& game) {
  std::array<int, 6> counts{};
  for (int pet = 1; pet <= 6; ++pet) counts[pet - 1] = game.world().count(kinds::pet[pet]);
  return counts;
}

// The crystals equal the price of 60 from the start, so only the floor can cause the first
// refusal. The purchase then leaves 0 crystals and lifts option[8] from 100 to 106.
TEST(Pets, PetOneIsRefusedOnFloor149AndBoughtOnFloor150) {
  ShopGame game;
  game.wp1().crystal = 60;
  game.wp1().stage = 149;
  game.audio().clear();
  game.tapRow(8);
  EXPECT_EQ(game.popupMessage(), int(Message::kFloorTooLow));
  EXPECT_EQ(game.audio().plays(sounds::kCancel), 1);
  EXPECT_EQ(game.wp1().crystal, 60);
  EXPECT_EQ(game.wp1().petlv[1], 0);
  EXPECT_EQ(game.world().count(kinds::pet[1]), 0);
  game.frame();
  EXPECT_EQ(game.rowLineText(8, 2), "150층 이상에서 구매 가능");
  // The notice has to go first, because shop buttons take no tap while one is up.
  game.closeNotice();

  game.wp1().stage = 150;
  game.audio().clear();
  game.tapRow(8);
  // -1 stands for no popup: a first purchase succeeds without a notice, whereas an evolution
  // attempt reports its result in one.
  EXPECT_EQ(game.popupMessage(), -1);
  EXPECT_EQ(game.audio().plays(sounds::kCash1), 1);
  EXPECT_EQ(game.wp1().crystal, 0);
  EXPECT_EQ(game.wp1().petlv[1], 1);
  EXPECT_EQ(game.wp1().option[8], 106);
  EXPECT_EQ(game.wp1().damage1, 10);
  EXPECT_EQ(game.world().count(kinds::pet[1]), 1);
  EXPECT_FALSE(game.saveRequested());
  game.frame();
  EXPECT_EQ(game.rowTitle(8)->text, "오리가 언제오리 1/10단계");
  EXPECT_EQ(game.rowLineText(8, 0), "가격 : 60크리스탈");
  EXPECT_EQ(game.rowLineText(8, 1), "오리의 버프로 마일 획득 +6%");
  EXPECT_EQ(game.rowLineText(8, 2), "구매시 70% 확률로 진화");
  EXPECT_EQ(game.world().find(kinds::shop[8])->sprite, "evolvebtn");
}

// With 1000 crystals and a level below 10, nothing but the floor can refuse here. Already owning
// the pet gives no exemption.
TEST(Pets, TheFloorComesFirstAlsoForAnOwnedPet) {
  ShopGame game;
  game.wp1().stage = 449;
  game.wp1().crystal = 1000;
  game.wp1().petlv[3] = 4;
  const std::size_t draws = game.random().draws().size();
  game.tapRow(10);
  EXPECT_EQ(game.popupMessage(), int(Message::kFloorTooLow));
  EXPECT_EQ(game.wp1().crystal, 1000);
  EXPECT_EQ(game.wp1().petlv[3], 4);
  EXPECT_EQ(game.random().draws().size(), draws) << "no roll for a refused attempt";
}

// Pet 2 costs 120, so this is one short. A pet not yet owned answers with the sound alone, while
// an owned one also gets a notice for the same shortage.
TEST(Pets, AFirstPurchaseShortOfCrystalsOnlyPlaysCancel) {
  ShopGame game;
  game.wp1().stage = 300;
  game.wp1().crystal = 119;
  const Wp1 before = game.wp1();
  game.audio().clear();
  game.tapRow(9);
  EXPECT_EQ(game.audio().plays(sounds::kCancel), 1);
  EXPECT_EQ(game.audio().plays(sounds::kCash1), 0);
  EXPECT_EQ(game.world().count(kinds::qpopup), 0);
  EXPECT_EQ(game.wp1().crystal, 119);
  EXPECT_EQ(game.wp1().petlv, before.petlv);
  EXPECT_EQ(game.wp1().option, before.option);
  EXPECT_EQ(game.world().count(kinds::pet[2]), 0);
}

// The attempt at level 9 with exactly the price leaves no crystal whatever the roll; only a roll
// above 29 evolves.
TEST(Pets, AnAttemptAtLevelNineWithExactlyThePriceEvolvesOnARollAbove29) {
  struct Case {
    double roll;
    bool evolves;
  };
  // 29 and 30 are the two sides of the limit. Of the 100 whole rolls from 0 to 99, the 70 from 30
  // up evolve, which agrees with the 70% shown on the row.
  for (const Case c : {Case{29, false}, Case{30, true}}) {
    ShopGame game;
    game.wp1().stage = 600;
    game.wp1().crystal = 240;
    game.wp1().petlv[4] = 9;
    // Pet 4's stat has a base of 140. The first level gives 6 and each later one 1 more, so level
    // 9 stands at 140 + 14 and level 10 at 155.
    game.wp1().option[3] = 140 + 14;
    game.random().clearDraws();
    game.random().queue({0, 99, c.roll});
    game.audio().clear();
    game.tapRow(11);
    EXPECT_EQ(game.random().draws().size(), 1u);
    EXPECT_EQ(game.wp1().crystal, 0) << "roll " << c.roll;
    EXPECT_EQ(game.wp1().petlv[4], c.evolves ? 10 : 9) << "roll " << c.roll;
    EXPECT_EQ(game.wp1().option[3], c.evolves ? 155 : 154) << "roll " << c.roll;
    EXPECT_EQ(game.popupMessage(), int(c.evolves ? Message::kEvolutionSucceeded : Message::kEvolutionFailed));
    // The attempt is paid for even when it fails, so the cash sound plays in both cases.
    EXPECT_EQ(game.audio().plays(sounds::kCash1), 1);
    game.frame();
    EXPECT_EQ(game.rowTitle(11)->text, c.evolves ? "토끼는 토끼 10/10단계" : "토끼는 토끼 9/10단계");
    EXPECT_EQ(game.rowLineText(11, 0), c.evolves ? "진화 완료!" : "가격 : 240크리스탈");
    EXPECT_EQ(game.rowLineText(11, 1),
              c.evolves ? "토끼의 버프로 크리티컬 데미지 +15%" : "토끼의 버프로 크리티컬 데미지 +14%");
    EXPECT_EQ(game.rowLineText(11, 2), c.evolves ? "(none)" : "구매시 70% 확률로 진화");
    EXPECT_EQ(game.world().count(kinds::pet[4]), 0) << "an evolution makes no follower";
  }
}

TEST(Pets, AnAttemptShortOfCrystalsOrAtTheMaximumShowsItsNotice) {
  struct Case {
    double level, crystal;
    Message notice;
  };
  // Pet 5 costs 300, so 299 is one short. At level 10 there are crystals to spare, so the maximum
  // is the only reason to refuse.
  for (const Case c : {Case{4, 299, Message::kNotEnoughCrystals}, Case{10, 1000, Message::kAtMaximum}}) {
    ShopGame game;
    game.wp1().stage = 750;
    game.wp1().petlv[5] = c.level;
    game.wp1().crystal = c.crystal;
    const Wp1 before = game.wp1();
    const std::size_t draws = game.random().draws().size();
    game.audio().clear();
    game.tapRow(12);
    EXPECT_EQ(game.popupMessage(), int(c.notice)) << c.level;
    EXPECT_EQ(game.audio().plays(sounds::kCancel), 1) << c.level;
    EXPECT_EQ(game.wp1().crystal, before.crystal) << c.level;
    EXPECT_EQ(game.wp1().petlv, before.petlv) << c.level;
    EXPECT_EQ(game.wp1().option, before.option) << c.level;
    EXPECT_EQ(game.random().draws().size(), draws) << c.level;
    // While the notice is up the button takes no tap.
    game.audio().clear();
    game.tap(screen::kShopButtonMidX, screen::shopButtonY(game.shopY(), 12));
    EXPECT_EQ(game.audio().calls().size(), 0u) << c.level;
  }
}

// Pet 5 raises total damage, but the attack value is a snapshot: it takes the raise at its next
// recompute.
TEST(Pets, PetFiveRaisesTotalDamageWithoutRecomputingTheAttack) {
  ShopGame game;
  game.wp1().stage = 750;
  // Enough for two payments of 300, the purchase and then one evolution.
  game.wp1().crystal = 600;
  game.tapRow(12);
  EXPECT_EQ(game.wp1().option[4], 106);
  EXPECT_EQ(game.wp1().damage1, 10);
  // A roll of 99 makes the evolution certain: option[4] goes from 106 to 107 while damage1 stays
  // at 10.
  game.random().queue({0, 99, 99});
  game.tapRow(12);
  game.closeNotice();
  EXPECT_EQ(game.wp1().option[4], 107);
  EXPECT_EQ(game.wp1().damage1, 10);
}

TEST(Pets, APetBoughtWhileTheHeroFightsRestsAtOnce) {
  ShopGame game;
  game.wp1().stage = 150;
  game.wp1().crystal = 60;
  // Movement 0 means the hero stands and fights. The pet must be bought in that state, and the
  // check after the tap makes sure the frames spent on it did not end the fight.
  ASSERT_TRUE(game.runUntil([&] { return game.wp1().movement == 0; }, 300));
  game.tapRow(8);
  ASSERT_EQ(game.wp1().movement, 0);
  Follower* pet = follower(game, 1);
  ASSERT_NE(pet, nullptr);
  EXPECT_EQ(pet->sprite, "pet__1h");
  EXPECT_EQ(pet->animSpeed, 0.1);
  EXPECT_EQ(pet->speed, 0);
  EXPECT_EQ(pet->y, 450);
  EXPECT_EQ(pet->x, heroX(game) - 20);
  game.runFrames(5);
  EXPECT_EQ(pet->sprite, "pet__1h");
  EXPECT_EQ(pet->speed, 0);
}

TEST(Pets, APetBoughtWhileTheHeroWalksStandsOneFrameThenWalks) {
  ShopGame game;
  game.wp1().stage = 150;
  game.wp1().crystal = 60;
  game.showRow(8);
  game.tapRow(8);
  ASSERT_EQ(game.wp1().movement, 1);
  Follower* pet = follower(game, 1);
  ASSERT_NE(pet, nullptr);
  EXPECT_EQ(pet->speed, 0);
  // The hero has already gone 6 further, so the gap is 26 and not 20. It stays so while both walk
  // at the same speed.
  EXPECT_EQ(pet->x, heroX(game) - 6 - 20) << "made where the hero stood before this frame's walk";
  EXPECT_EQ(pet->sprite, "pet__1");
  EXPECT_EQ(pet->animSpeed, 0.4);
  const double x = pet->x;
  game.frame();
  EXPECT_EQ(pet->speed, 6);
  EXPECT_EQ(pet->x, x + 6);
}

// Prepares a game whose save holds these pet levels.
std::function<void(TestGame&)> savedPets(std::array<double, 7> levels) {
  // The lambda takes the levels by value, since it runs after this function has returned.
  return [levels](TestGame& t) {
    Wp1 saved;
    saved.petlv = levels;
    SaveFile(t.storage()).write(saved);
  };
}
// Pets 1, 3 and 6 owned, pet 2 not.
constexpr std::array<double, 7> kPets136 = {0, 3, 0, 10, 0, 0, 1};
// Slots here count from pet 1 at 0, while the saved levels leave slot 0 unused. Levels 3, 10 and 1
// each give one follower: the level does not change the number.
constexpr std::array<int, 6> kOnePerOwnedPet = {1, 0, 1, 0, 0, 1};

TEST(Followers, TheOwnedPetsWalkInBehindTheHeroAtTheEndOfStartUp) {
  TestGame game(savedPets(kPets136));
  game.runThrough(89);
  EXPECT_EQ(followerCounts(game), (std::array<int, 6>{}));
  game.frame();
  EXPECT_EQ(followerCounts(game), kOnePerOwnedPet);
  // Made behind the hero where it stood, before this frame's first step.
  EXPECT_EQ(follower(game, 1)->x, -112 - 20);
  EXPECT_EQ(follower(game, 3)->x, -112 - 89);
  EXPECT_EQ(follower(game, 6)->x, -112 - 195);
  for (int pet : {1, 3, 6}) {
    EXPECT_EQ(follower(game, pet)->y, 450) << pet;
    EXPECT_EQ(follower(game, pet)->speed, 0) << pet;
  }
}

// Each change between walking and fighting reaches a follower one frame late, at the walk speed of
// that moment, so that while both walk its distance to the hero stays the same.
TEST(Followers, FollowTheHerosWalkAndRestOneFrameLate) {
  TestGame game(savedPets(kPets136));
  game.runThrough(91);
  Follower& duck = *follower(game, 1);
  Follower& panda = *follower(game, 6);
  EXPECT_EQ(duck.speed, 6);
  EXPECT_EQ(duck.sprite, "pet__1");
  for (std::int64_t frame = 92; frame < 168; ++frame) {
    game.frame();
    // The hero's first step of 6 came before the pets started, so the gap grows from 20 to 26 and
    // stays there, and likewise from 195 to 201 for pet 6.
    ASSERT_EQ(heroX(game) - duck.x, 20 + 6) << frame;
    ASSERT_EQ(heroX(game) - panda.x, 195 + 6) << frame;
  }
  game.frame();  // 168: the hero stops; the pets take one more step
  ASSERT_EQ(game.wp1().movement, 0);
  EXPECT_EQ(duck.speed, 6);
  const double stoppedAt = duck.x;
  game.frame();
  EXPECT_EQ(duck.speed, 0);
  EXPECT_EQ(duck.sprite, "pet__1h");
  EXPECT_EQ(duck.animSpeed, 0.1);
  EXPECT_EQ(duck.x, stoppedAt);

  // A walk speed changed during a fight reaches the pets when the hero walks on.
  game.wp1().speedvar = 9;
  ASSERT_TRUE(game.runUntil([&] { return game.wp1().movement != 0; }, 3000));
  // This is the frame in which the hero sets off; the pets take up the new speed of 9 in the next.
  EXPECT_EQ(duck.speed, 0);
  game.frame();
  EXPECT_EQ(duck.speed, 9);
  EXPECT_EQ(duck.sprite, "pet__1");
  game.wp1().speedvar = 12;
  game.runFrames(3);
  EXPECT_EQ(duck.speed, 9) << "a change while walking waits for the next change of state";
}

TEST(Followers, AFloorChangeARestartAndAFreshPlacingKeepOneFollowerEach) {
  TestGame game(savedPets(kPets136));
  ASSERT_TRUE(game.runUntil([&] { return game.wp1().stage == 2; }, 3000));
  EXPECT_EQ(followerCounts(game), kOnePerOwnedPet);
  // A new floor places hero and pets differently from start-up: with the hero at -100 the gaps are
  // 25, 95 and 200 instead of 20, 89 and 195.
  EXPECT_EQ(heroX(game), -100);
  EXPECT_EQ(follower(game, 1)->x, -125);
  EXPECT_EQ(follower(game, 3)->x, -195);
  EXPECT_EQ(follower(game, 6)->x, -300);

  // What the rebirth calls: each owned pet gets its one follower anew, behind the hero.
  createFollowers(game.game().context());
  game.frame();
  EXPECT_EQ(followerCounts(game), kOnePerOwnedPet);

  ASSERT_TRUE(game.game().saveNow());
  TestGame restarted([&](TestGame& t) { t.storage().files() = game.storage().files(); });
  // Followers are made in frame 90, so by frame 100 a missing or a doubled one would show in the
  // counts.
  restarted.runThrough(100);
  EXPECT_EQ(followerCounts(restarted), kOnePerOwnedPet);
}

TEST(Followers, ABoughtPetJoinsTheOthersWithOneFollower) {
  ShopGame game;
  // Writing the levels into the state makes no followers, so they are made by hand before the
  // purchase.
  game.wp1().petlv = kPets136;
  createFollowers(game.game().context());
  game.wp1().stage = 300;
  game.wp1().crystal = 120;
  game.tapRow(9);
  // Only pet 2's slot may change, from 0 to 1; a purchase that added followers for the pets
  // already owned would show a 2.
  EXPECT_EQ(followerCounts(game), (std::array<int, 6>{1, 1, 1, 0, 0, 1}));
}

}  // namespace
}  // namespace delve::testing
