#include <gtest/gtest.h>

#include <map>
#include <set>

#include "platform/fakes/scripted_random.h"
#include "platform/local/seeded_random.h"

namespace delve {
namespace {

TEST(SeededRandom, SameSeedSameDrawsOnEveryPlatform) {
  // Fixed values: a change of engine or of range mapping breaks every replayable run.
  SeededRandom random(42);
  std::vector<double> draws;
  for (int i = 0; i < 6; ++i) draws.push_back(random.range(0, 100));
  EXPECT_EQ(draws, (std::vector<double>{5, 87, 8, 100, 51, 73}));
  EXPECT_EQ(SeededRandom(42).next(), 1865750160070900731ull);
  SeededRandom again(42);
  for (double d : draws) EXPECT_EQ(again.range(0, 100), d);
  random.reseed();
  again.reseed();
  EXPECT_EQ(random.range(1, 41), again.range(1, 41));
  EXPECT_EQ(SeededRandom(42).next(), SeededRandom(42).next());
  EXPECT_NE(SeededRandom(42).next(), SeededRandom(43).next());
}

TEST(SeededRandom, ClosedRangesReachBothEndsAndAcceptReversedBounds) {
  SeededRandom random(1);
  struct Case {
    double lo, hi;
    std::set<double> outcomes;
  } cases[] = {
      {0, 3, {0, 1, 2, 3}},
      {3, 0, {0, 1, 2, 3}},  // reversed bounds draw between the same numbers
      {-15, -13, {-15, -14, -13}},
      {7, 7, {7}},
  };
  for (const Case& c : cases) {
    std::set<double> seen;
    for (int i = 0; i < 400; ++i) seen.insert(random.range(c.lo, c.hi));
    EXPECT_EQ(seen, c.outcomes) << c.lo << ".." << c.hi;
  }
}

TEST(SeededRandom, IsUniformOverAHundredAndOneOutcomes) {
  SeededRandom random(9);
  std::map<double, int> counts;
  const int draws = 101000;
  for (int i = 0; i < draws; ++i) counts[random.range(0, 100)]++;
  ASSERT_EQ(counts.size(), 101u);
  for (auto [value, count] : counts) EXPECT_NEAR(count, 1000, 160) << value;
}

TEST(SeededRandom, RangesBeyondTwoToTheFiftyThreeStillRoll) {
  SeededRandom random(5);
  const double lo = 8e20, hi = 1.2e21;
  std::set<double> seen;
  for (int i = 0; i < 100; ++i) {
    double v = random.range(lo, hi);
    EXPECT_GE(v, lo);
    EXPECT_LE(v, hi);
    seen.insert(v);
  }
  EXPECT_GT(seen.size(), 90u);  // spread over the range, not stuck at a bound
}

TEST(ScriptedRandom, QueuedDrawsComeFirstThenTheStreamAndDrawsAreRecorded) {
  ScriptedRandom random;
  random.queue({{0, 100, 5}, {59, 118, 80}});
  EXPECT_EQ(random.range(0, 100), 5);
  EXPECT_EQ(random.range(59, 118), 80);
  double next = random.range(1, 3);
  EXPECT_GE(next, 1);
  EXPECT_LE(next, 3);
  ASSERT_EQ(random.draws().size(), 3u);
  EXPECT_EQ(random.draws()[1].lo, 59);
  EXPECT_EQ(random.draws()[1].hi, 118);
  random.reseed();
  EXPECT_EQ(random.reseeds(), 1);
}

// A game that asks for another range than the test queued for (a kind drawn from 1 to 40 instead of
// 41) fails the test, and so does a queued value that the range could never give.
TEST(ScriptedRandom, DrawAskedForWithAnotherRangeFailsNamingBoth) {
  ScriptedRandom random;
  random.queue({1, 41, 7});
  try {
    random.range(1, 40);
    ADD_FAILURE() << "the draw went through";
  } catch (const std::logic_error& e) {
    EXPECT_STREQ(e.what(), "draw 1 was queued for [1, 41] but the game asked for [1, 40]");
  }
  EXPECT_THROW(random.queue({484, 514, 3}), std::logic_error);
  EXPECT_NO_THROW(random.queue({121, 60, 77})) << "bounds in either order";
  EXPECT_EQ(random.range(121, 60), 77);
}

}  // namespace
}  // namespace delve
