// Every strategy of the player robot keeps playing for hours: from a new game and from a late save
// it keeps earning miles, never leaves a popup standing for more than a few seconds, and every
// field of wp1 stays in the range of its row of the field table.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/kinds.h"
#include "core/save_file.h"
#include "core/wp1_fields.h"
#include "robot/autoplayer.h"
#include "support/late_save.h"
#include "support/test_game.h"

namespace delve::testing {
namespace {

constexpr int kFrames = 200000;
constexpr int kWindow = 40000;      // earning is checked in each stretch of this many frames
constexpr int kLongestPopup = 150;  // five seconds

struct Case {
  const char* strategy;
  bool late;
  friend void PrintTo(const Case& c, std::ostream* out) { *out << c.strategy << (c.late ? " late" : " new"); }
};

std::string caseName(const ::testing::TestParamInfo<Case>& info) {
  return std::string(info.param.strategy) + (info.param.late ? "FromALateSave" : "FromANewGame");
}

class StrategyTest : public ::testing::TestWithParam<Case> {};

TEST_P(StrategyTest, KeepsEarningAndAnswersEveryPopup) {
  const Case& c = GetParam();
  TestGame game([&](TestGame& g) {
    if (c.late) SaveFile(g.storage()).write(lateSave());
  });
  Autoplayer player(*findStrategy(c.strategy));
  double earnedInWindow = 0;
  int popupFor = 0, longestPopup = 0, windows = 0, idleWindows = 0;
  for (int frame = 0; frame < kFrames; ++frame) {
    const double before = game.wp1().money;
    player.beforeFrame(game.game());
    game.frame();
    if (game.wp1().money > before) earnedInWindow += game.wp1().money - before;
    popupFor = game.world().count(kinds::qpopup) > 0 ? popupFor + 1 : 0;
    longestPopup = std::max(longestPopup, popupFor);
    if (frame % kWindow == kWindow - 1) {
      ++windows;
      if (earnedInWindow <= 0) ++idleWindows;
      earnedInWindow = 0;
      for (const Wp1Field& field : kWp1Fields)
        EXPECT_TRUE(field.bounds.holds(field.field.read(game.wp1())))
            << field.name << " is " << field.field.read(game.wp1()) << " at frame " << frame;
    }
    ASSERT_FALSE(game.system().quitRequested()) << "frame " << frame;
  }
  EXPECT_EQ(idleWindows, 0) << "of " << windows << " stretches of " << kWindow << " frames";
  EXPECT_LE(longestPopup, kLongestPopup);
  EXPECT_GE(game.wp1().highstage, c.late ? 620 : 100);
}

INSTANTIATE_TEST_SUITE_P(Strategies, StrategyTest,
                         ::testing::Values(Case{"balanced", false}, Case{"balanced", true},
                                           Case{"idle", false}, Case{"idle", true}, Case{"tapper", false},
                                           Case{"tapper", true}, Case{"hoarder", false},
                                           Case{"hoarder", true}),
                         caseName);

TEST(Strategies, NamesAreUniqueAndTheDefaultIsBalanced) {
  EXPECT_EQ(defaultStrategy().name, "balanced");
  for (const Strategy& a : kStrategies) {
    EXPECT_EQ(findStrategy(a.name), &a);
    EXPECT_FALSE(a.what.empty()) << a.name;
  }
  EXPECT_EQ(findStrategy("nobody"), nullptr);
}

}  // namespace
}  // namespace delve::testing
