// The adverts' schedule and the banner, against the recording advert service.
#include "services/adverts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "settings.h"
#include "support/test_game.h"

namespace delve::testing {
namespace {

const std::string kInitialise = std::string("initialise ") + settings::kInterstitialAdUnit;

// The frames in which the interstitial timer looked (each look initialises the service again).
std::vector<std::int64_t> looks(TestGame& game, std::int64_t until) {
  std::vector<std::int64_t> frames;
  std::size_t seen = game.ads().calls.size();
  while (game.game().lastFrame() < until) {
    game.frame();
    for (; seen < game.ads().calls.size(); ++seen)
      if (game.ads().calls[seen] == kInitialise) frames.push_back(game.game().lastFrame());
  }
  return frames;
}

std::int64_t shows(TestGame& game) {
  return std::count(game.ads().calls.begin(), game.ads().calls.end(), "showInterstitial");
}

TEST(Interstitials, FirstLookAtFrame10890ThenEvery30WhileNoneIsReady) {
  TestGame game;
  game.ads().connected = false;
  const auto frames = looks(game, 11000);
  ASSERT_GE(frames.size(), 4u);
  EXPECT_EQ(frames[0], 90) << "the set-up at the end of start-up";
  EXPECT_EQ(frames[1], 10890);
  EXPECT_EQ(frames[2], 10920);
  EXPECT_EQ(frames[3], 10950);
  EXPECT_EQ(shows(game), 0);
  EXPECT_EQ(std::count(game.ads().calls.begin(), game.ads().calls.end(), "loadInterstitial"), 0)
      << "no network, no load";
}

// Shown at 10890, the next is due 6000 frames later, the one after 8000 after the second.
TEST(Interstitials, IntervalsGrowByTwoThousandFramesPerAdvertShown) {
  TestGame game;
  game.ads().connected = true;
  std::vector<std::int64_t> shown;
  std::int64_t count = 0;
  while (game.game().lastFrame() < 25000) {
    game.ads().ready = true;  // an advert is always loaded by the next look
    game.frame();
    if (shows(game) != count) {
      shown.push_back(game.game().lastFrame());
      count = shows(game);
    }
  }
  EXPECT_EQ(shown, (std::vector<std::int64_t>{10890, 16890, 24890}));
  EXPECT_EQ(game.wp1().ads, 3);
  EXPECT_GT(std::count(game.ads().calls.begin(), game.ads().calls.end(), "loadInterstitial"), 0);
}

TEST(Interstitials, AReadyAdvertIsShownAtTheNextLookAndARestartBeginsAgain) {
  TestGame game;
  game.runThrough(10895);
  game.ads().ready = true;  // loaded just after the look at 10890
  game.runThrough(10919);
  EXPECT_EQ(shows(game), 0);
  game.frame();  // 10920
  EXPECT_EQ(shows(game), 1);
  EXPECT_EQ(game.wp1().ads, 1);
  // A new start counts its adverts from 0 again: the first interval after a show is 6000 once more.
  TestGame restarted;
  restarted.runThrough(10889);
  restarted.ads().ready = true;
  restarted.frame();
  EXPECT_EQ(shows(restarted), 1);
  restarted.runThrough(16889);
  restarted.ads().ready = true;
  restarted.frame();
  EXPECT_EQ(shows(restarted), 2);
}

TEST(Banner, OnlyOnAndroidCentredAtTheTop) {
  struct Case {
    bool android;
    int display, banner;
    const char* move;
  } cases[] = {
      {false, 720, 320, nullptr},
      {true, 720, 320, "moveBanner 200 0"},
      {true, 320, 320, "moveBanner 0 0"},
  };
  for (const Case& c : cases) {
    TestGame game;
    game.ads().android = c.android;
    game.ads().displayWidthValue = c.display;
    game.ads().bannerWidthValue = c.banner;
    game.runThrough(90);
    const auto& calls = game.ads().calls;
    const bool added = std::count(calls.begin(), calls.end(),
                                  std::string("addBanner ") + settings::kBannerAdUnit + " 1") == 1;
    EXPECT_EQ(added, c.android);
    const bool initialised =
        std::count(calls.begin(), calls.end(), std::string("initialise ") + settings::kBannerAdUnit) == 1;
    EXPECT_EQ(initialised, c.android) << "the banner's unit is set up on Android only";
    if (c.move) {
      EXPECT_EQ(std::count(calls.begin(), calls.end(), c.move), 1) << c.move;
    }
  }
}

}  // namespace
}  // namespace delve::testing
