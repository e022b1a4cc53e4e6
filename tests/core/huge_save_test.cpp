// A save near the largest numbers, played through the buildings' income and a purchase and
// loaded again: an amount that overflowed comes back as the largest finite number of its sign,
// never as its default (a player's miles would become 0).
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/save_file.h"
#include "ui/ui_game.h"

namespace delve::testing {
namespace {

TEST(HugeSave, OverflowedAmountsComeBackAsTheLargestOfTheirSign) {
  constexpr double kMax = std::numeric_limits<double>::max();
  for (const double sign : {1.0, -1.0}) {
    SCOPED_TRACE(sign > 0 ? "+1e308" : "-1e308");
    Wp1 saved;
    saved.money = sign * 1e308;
    for (double& count : saved.build) count = sign * 1e308;  // their income overflows the miles
    saved.stage = 1e308;                                     // and the floor the monster's hit points
    UiGame game([&](TestGame& t) { ASSERT_TRUE(SaveFile(t.storage()).write(saved)); });
    game.runThrough(160);
    ASSERT_TRUE(std::isinf(game.wp1().money)) << game.wp1().money;
    // A weapon level: bought with infinite miles, refused with minus infinite ones.
    game.switchTab(2);
    game.tap(633, game.panelY(2) + 72);
    EXPECT_EQ(game.wp1().weaponlevel, sign > 0 ? 1 : 0);
    game.runThrough(301);  // the autosave
    TestGame reloaded([&](TestGame& t) { t.storage().files() = game.storage().files(); });
    reloaded.frame();
    EXPECT_EQ(reloaded.wp1().money, sign * kMax);
    EXPECT_EQ(reloaded.wp1().weaponlevel, game.wp1().weaponlevel);
    for (const SaveKey& key : SaveFile::keys())
      EXPECT_TRUE(std::isfinite(key.field.read(reloaded.wp1()))) << key.key;
  }
}

}  // namespace
}  // namespace delve::testing
