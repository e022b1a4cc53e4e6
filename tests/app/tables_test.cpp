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
#include "economy/accessories.h"
#include "economy/mines.h"
#include "economy/ore_market.h"
#include "support/test_game.h"
#include "ui/main_screen.h"
#include "ui/panels.h"

namespace delve::testing {
namespace {

const Catalogue& catalogue() {
  return shippedCatalogue();
}

// The catalogue answers null for a name it does not hold, so this tests for presence without
// touching the entry.
bool pictured(std::string_view name) {
  return catalogue().sprite(name) != nullptr;
}

TEST(Tables, KindsAreListedOnce) {
  std::set<std::string_view> seen;
  // The insert reports false for a kind that is already in the set, so the second listing of a
  // duplicate is the one that fails and is named.
  kinds::forEachKind([&](std::string_view kind) { EXPECT_TRUE(seen.insert(kind).second) << kind; });
  // Without a lower bound the test would also pass if the walk visited nothing.
  EXPECT_GT(seen.size(), 50u);
}

TEST(Tables, EveryHitBoxLiesInsideItsPicture) {
  // A box may touch the far edges: in a picture 100 wide, a box at 20 may be 80 wide but not 81.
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
      // The rows hold prefixes, and the grade completes the name: walk_h with grade 3 asks for
      // walk_h3.
      EXPECT_TRUE(pictured(std::string(row.walkPicture) + std::to_string(grade))) << row.kind << " " << grade;
      EXPECT_TRUE(pictured(std::string(row.fightPicture) + std::to_string(grade)))
          << row.kind << " " << grade;
    }
  for (int k = 1; k <= kPotionCount; ++k) EXPECT_TRUE(pictured(kPotions[k].barPicture)) << "potion " << k;
  for (const LootRow& row : kLootRows) EXPECT_TRUE(pictured(row.kind)) << row.kind;
  for (const OreRow& row : kOreRows) EXPECT_TRUE(pictured("ore_" + std::to_string(row.tier))) << row.tier;
  for (const FixedRowButton& b : kFixedRow) EXPECT_TRUE(pictured(b.picture)) << b.kind;
  for (const AccessoryRow& row : kAccessories)
    for (int grade = 1; grade <= kTopGrade; ++grade)
      EXPECT_TRUE(pictured(row.picture + std::to_string(grade))) << row.word << " " << grade;
  for (const MineKeyRow& row : kMineKeys) {
    for (const char* picture : {row.picture, row.forSale}) {
      // This must stop the test, because the next lines read the picture's size through the
      // pointer. Both pictures of a key are placed at the row's same x and y, so each has to fit
      // there.
      ASSERT_TRUE(pictured(picture)) << row.kind << " " << picture;
      const SpriteInfo& s = *catalogue().sprite(picture);
      EXPECT_LE(row.x + s.width, 720) << row.kind;
      EXPECT_LE(row.y + s.height, kPanelRegion.y + kPanelRegion.h) << row.kind << " reaches the tab bar";
    }
    EXPECT_TRUE(pictured("keyicon_" + std::to_string(row.number))) << row.kind;
  }
  for (const char* picture : {"qpopup_", "okbtn", "yesbtn", "nobtn", "panel_back", "row_back",
                              "fixedrow_back", "optbtn", "acc0", "acc1", "mineback_", "minefade_"})
    EXPECT_TRUE(pictured(picture)) << picture;
}

// The accessory rows stack in order inside panel 2's list, below the gear, each 150 high.
TEST(Tables, AccessoryRowsFitTheirPanel) {
  // Rows must touch without a gap: the first starts at 750, a second at 900, a third at 1050.
  double top = 750;
  for (const AccessoryRow& row : kAccessories) {
    EXPECT_EQ(row.top, top) << row.word;
    for (double offset : {row.buttons, row.title, row.line1, row.line2, row.costLine, row.iconOffset}) {
      // The offsets count from the top of the list, not of the row, so those of the first row must
      // lie in 750 to 899.
      EXPECT_GE(offset, row.top) << row.word;
      EXPECT_LT(offset, row.top + 150) << row.word;
    }
    // One number ties a row to its reroll button, its wear toggle and its confirmation, so
    // reordering any of these lists alone breaks the match.
    EXPECT_EQ(kinds::rerollButton[row.number], row.rerollKind);
    EXPECT_EQ(kinds::wearToggle[row.number], row.wearKind);
    EXPECT_EQ(static_cast<int>(row.confirmation), row.number);
    top += 150;
  }
  // Scrolled to its end, panel 2 shows the last row whole.
  EXPECT_LE(-panelRow(2).max_y + top, kPanelRegion.y + kPanelRegion.h);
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
    // The confirmation's value is the index into the accept kinds, so the enum and that array must
    // keep the same order.
    const std::string_view kind = kinds::accept[static_cast<int>(k)];
    EXPECT_TRUE(listed.count(kind)) << static_cast<int>(k);
  }
  EXPECT_NE(game.game().screen().confirmation(Confirmation::kQuit).run, nullptr);
  for (const AccessoryRow& row : kAccessories)
    EXPECT_NE(game.game().screen().confirmation(row.confirmation).run, nullptr) << row.word;
}

TEST(Tables, EveryPanelHasItsKindsAndAContent) {
  TestGame game;
  // Panels are numbered from 1, so slot 0 of these arrays is not looked at.
  for (int n = 1; n <= kPanelCount; ++n) {
    EXPECT_FALSE(kinds::panel[n].empty()) << n;
    EXPECT_FALSE(kinds::panelDraw[n].empty()) << n;
    // Only draw is required of a panel; createControls and createDrawing may stay null.
    const PanelContent& content = game.game().screen().panel(n);
    EXPECT_NE(content.draw, nullptr) << "panel " << n << " draws nothing of its own";
  }
}

}  // namespace
}  // namespace delve::testing
