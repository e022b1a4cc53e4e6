// The game's family tables walked together with the catalogue: every row that draws a picture finds
// it, every hit box lies inside its picture, every kind is listed once. A bad row is named.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "app/game.h"
#include "battle/hero.h"
#include "battle/loot.h"
#include "core/kinds.h"
#include "core/potions.h"
#include "economy/ore_market.h"
#include "support/test_game.h"
#include "ui/main_screen.h"
#include "ui/panels.h"

namespace delve::testing {
namespace {

const Catalogue& catalogue() {
  return shippedCatalogue();
}

bool pictured(std::string_view name) {
  return catalogue().sprite(name) != nullptr;
}

TEST(Tables, KindsAreListedOnce) {
  std::set<std::string_view> seen;
  kinds::forEachKind([&](std::string_view kind) { EXPECT_TRUE(seen.insert(kind).second) << kind; });
  EXPECT_GT(seen.size(), 50u);
}

TEST(Tables, EveryHitBoxLiesInsideItsPicture) {
  for (const SpriteInfo& s : catalogue().sprites()) {
    EXPECT_GE(s.boxX, 0) << s.name;
    EXPECT_GE(s.boxY, 0) << s.name;
    EXPECT_LE(s.boxX + s.boxW, s.width) << s.name;
    EXPECT_LE(s.boxY + s.boxH, s.height) << s.name;
  }
}

TEST(Tables, EveryRowThatDrawsAPictureFindsIt) {
  for (const TabRow& row : kTabRows) {
    EXPECT_TRUE(pictured(row.picture)) << row.picture;
    EXPECT_LE(row.x + catalogue().sprite(row.picture)->width, 720) << row.picture;
  }
  for (const HeroLayerRow& row : kHeroLayers)
    for (int grade = 1; grade <= 7; ++grade) {
      EXPECT_TRUE(pictured(std::string(row.walkPicture) + std::to_string(grade))) << row.kind << " " << grade;
      EXPECT_TRUE(pictured(std::string(row.fightPicture) + std::to_string(grade)))
          << row.kind << " " << grade;
    }
  for (int k = 1; k <= kPotionCount; ++k) EXPECT_TRUE(pictured(kPotions[k].barPicture)) << "potion " << k;
  for (const LootRow& row : kLootRows) EXPECT_TRUE(pictured(row.kind)) << row.kind;
  for (const OreRow& row : kOreRows) EXPECT_TRUE(pictured("ore_" + std::to_string(row.tier))) << row.tier;
  for (const FixedRowButton& b : kFixedRow) EXPECT_TRUE(pictured(b.picture)) << b.kind;
  for (const char* picture :
       {"qpopup_", "okbtn", "yesbtn", "nobtn", "panel_back", "row_back", "fixedrow_back"})
    EXPECT_TRUE(pictured(picture)) << picture;
}

// Every confirmation names a listed confirm button; the ones with an action plugged in are the ones
// the game can open.
TEST(Tables, EveryConfirmationHasItsButton) {
  TestGame game;
  std::set<std::string_view> listed;
  kinds::forEachKind([&](std::string_view kind) { listed.insert(kind); });
  for (Confirmation k :
       {Confirmation::kRingReroll, Confirmation::kEarringReroll, Confirmation::kShoulderReroll,
        Confirmation::kPendantReroll, Confirmation::kRebirth, Confirmation::kQuit}) {
    const std::string_view kind = kinds::accept[static_cast<int>(k)];
    EXPECT_TRUE(listed.count(kind)) << static_cast<int>(k);
  }
  EXPECT_NE(game.game().screen().confirmation(Confirmation::kQuit).run, nullptr);
}

TEST(Tables, EveryPanelHasItsKindsAndAContent) {
  TestGame game;
  for (int n = 1; n <= kPanelCount; ++n) {
    EXPECT_FALSE(kinds::panel[n].empty()) << n;
    EXPECT_FALSE(kinds::panelDraw[n].empty()) << n;
    const PanelContent& content = game.game().screen().panel(n);
    if (panelRow(n).scrolls) {
      EXPECT_NE(content.draw, nullptr) << "panel " << n << " draws nothing of its own";
    }
  }
}

}  // namespace
}  // namespace delve::testing
