// The player robot rebirths when its run is stuck, not while it climbs back after a rebirth: the
// deepest floor stands still then, but the run is still finding new floors.
#include <gtest/gtest.h>

#include "core/save_file.h"
#include "robot/autoplayer.h"
#include "support/test_game.h"

namespace delve::testing {
namespace {

constexpr int kStuckFrames = 5400;  // three minutes without a new floor

struct Case {
  const char* name;
  double weaponLevel;  // 0: the hero cannot beat the floor's monster
  bool rebirthExpected;
};

TEST(AutoplayRebirth, OnlyAfterThreeMinutesOnOneFloor) {
  const Case cases[] = {
      {"climbing back past floor 300 below the deepest floor", 200, false},
      {"stuck just above floor 310", 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestGame game([&](TestGame& g) {
      Wp1 w;
      w.stage = 310;
      w.highstage = 450;  // reached before an earlier rebirth
      w.restartdamage = 4;
      w.weaponlevel = w.weaponskin = c.weaponLevel;
      w.money = 0;
      SaveFile(g.storage()).write(w);
    });
    Autoplayer player({"dismiss a notice", "look at the menu's screens"});
    std::int64_t lastChange = 0;
    double floor = 310;
    int rebirths = 0;
    for (int frame = 0; frame < 3 * kStuckFrames && rebirths == 0; ++frame) {
      player.beforeFrame(game.game());
      game.frame();
      const double now = game.wp1().stage;
      if (now < floor) {
        ++rebirths;
        EXPECT_GE(floor, 300) << "a rebirth below floor 300 gives nothing";
        EXPECT_GT(frame - lastChange, kStuckFrames) << "rebirth at frame " << frame << " on floor " << floor;
      }
      if (now != floor) lastChange = frame;
      floor = now;
    }
    if (c.rebirthExpected) {
      EXPECT_EQ(rebirths, 1);
    } else {
      EXPECT_EQ(rebirths, 0) << "floor " << floor;
      EXPECT_GT(floor, 330) << "the run must really climb for the case to mean anything";
    }
  }
}

}  // namespace
}  // namespace delve::testing
