// Shared steps of the battle tests: a new game brought to the moment the hero stops at the first
// monster, and short ways to reach the hero and the state object.
#pragma once

#include <gtest/gtest.h>

#include "battle/hero.h"
#include "support/test_game.h"

namespace delve::testing {

// At the standard walk speed the hero stops in frame 168 and the first swing runs in frame 169.
inline constexpr std::int64_t kStopFrame = 168;
inline constexpr std::int64_t kFirstSwingFrame = 169;

class BattleTest : public ::testing::Test {
 protected:
  Character& hero() { return *findCharacter(game.world()); }
  Object& state() { return *game.world().find("wp1"); }
  // Runs until the hero has stopped at the monster (the fight's state 0 runs next frame).
  void walkToMonster() { game.runThrough(kStopFrame); }
  // Runs frames until the condition holds; fails the test if it does not within maxFrames.
  void runUntil(const std::function<bool()>& condition, int maxFrames = 2000) {
    ASSERT_TRUE(game.runUntil(condition, maxFrames)) << "condition never held";
  }
  int count(std::string_view kind) { return game.world().count(kind); }

  TestGame game;
};

}  // namespace delve::testing
