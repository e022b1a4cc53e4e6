/*
 * Feeds a schedule of 30 frames a second with computed refresh times and checks which of them it
 * lets run a game frame. One helper plays a whole stretch of a display and returns the accepted
 * times, whose number and spacing the tests then measure. The stall and restart tests ask the
 * schedule directly, since there the state left by earlier calls decides the answer.
 */
#include "platform/web/frame_schedule.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace delve {
namespace {

// The times (ms) of the refreshes that ran a game frame, on a display of the given rate.
std::vector<double> framesOn(double hertz, double seconds, double jitterMs = 0) {
  FrameSchedule schedule(30);
  std::vector<double> ran;
  const double period = 1000 / hertz;
  for (int n = 0; n * period < seconds * 1000; ++n) {
    // Even refreshes come early and odd ones late, so the gaps swing by twice the jitter: 1.5 ms
    // at 60 Hz gives 19.7 and 13.7 ms in turn.
    const double now = n * period + (n % 2 ? jitterMs : -jitterMs);
    if (schedule.due(now)) ran.push_back(now);
  }
  return ran;
}

// The most frames that ran inside any one second.
int busiestSecond(const std::vector<double>& ran) {
  int most = 0;
  for (std::size_t i = 0; i < ran.size(); ++i) {
    // The search needs ascending times. A frame exactly 1000 ms later is left out, so a steady 30
    // a second counts as 30.
    const auto end = std::lower_bound(ran.begin() + long(i), ran.end(), ran[i] + 1000);
    most = std::max(most, int(end - (ran.begin() + long(i))));
  }
  return most;
}

TEST(FrameSchedule, ThirtyFramesASecondOnEveryDisplayRateAndNeverMore) {
  struct Display {
    double hertz, jitterMs;
  };
  const Display displays[] = {{60, 0},    {60, 1.5}, {59.94, 0}, {60.1, 0}, {75, 0},
                              {120, 0.5}, {144, 0},  {240, 0},   {30, 0},   {29.97, 0}};
  for (const Display& d : displays) {
    const std::vector<double> ran = framesOn(d.hertz, 60, d.jitterMs);
    // A display slower than 30 Hz sets the limit itself: 29.97 Hz over 60 s gives 1798.2.
    const double expected = std::min(30.0, d.hertz) * 60;
    EXPECT_LE(double(ran.size()), 30 * 60 + 1) << d.hertz << " Hz";
    EXPECT_GE(double(ran.size()), expected - 2) << d.hertz << " Hz";
    EXPECT_LE(busiestSecond(ran), 31) << d.hertz << " Hz";
  }
}

TEST(FrameSchedule, SixtyHertzRunsEverySecondRefresh) {
  const std::vector<double> ran = framesOn(60, 10, 1.5);
  for (std::size_t i = 1; i < ran.size(); ++i) ASSERT_NEAR(ran[i] - ran[i - 1], 2000.0 / 60, 3.1) << i;
}

TEST(FrameSchedule, SlowDisplaysRunAFrameAtEveryRefresh) {
  const std::vector<double> ran = framesOn(20, 5);
  EXPECT_EQ(ran.size(), 100u);
}

TEST(FrameSchedule, AfterAStallStartsAgainFromNowWithoutABurst) {
  FrameSchedule schedule(30);
  const double period = 1000.0 / 60;
  int n = 0;
  for (; n < 60; ++n) schedule.due(n * period);
  // Two seconds without a refresh (the page was busy), then 60 Hz again.
  std::vector<int> ranAt;
  for (int k = 0; k < 20; ++k)
    if (schedule.due((n + 120 + k) * period)) ranAt.push_back(k);
  ASSERT_FALSE(ranAt.empty());
  // The first refresh after the gap must run at once; catching up on missed frames would then show
  // as neighbouring refreshes, a difference of 1 instead of 2.
  EXPECT_EQ(ranAt.front(), 0);
  for (std::size_t i = 1; i < ranAt.size(); ++i) EXPECT_EQ(ranAt[i] - ranAt[i - 1], 2);
}

TEST(FrameSchedule, RestartRunsTheNextRefresh) {
  FrameSchedule schedule(30);
  EXPECT_TRUE(schedule.due(0));
  EXPECT_FALSE(schedule.due(10));
  schedule.restart();
  EXPECT_TRUE(schedule.due(12));
  EXPECT_FALSE(schedule.due(28));
  // This is 33 ms after the restarted frame at 12, slightly under the 33.3 ms period, and must
  // still run.
  EXPECT_TRUE(schedule.due(45));
}

}  // namespace
}  // namespace delve
