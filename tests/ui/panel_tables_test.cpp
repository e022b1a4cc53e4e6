// The tables behind the panels and the market: reach and ownership.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/func.h"
#include "core/kinds.h"
#include "economy/ore_market.h"
#include "support/test_game.h"
#include "ui/panels.h"
#include "ui/ui_game.h"

namespace delve::testing {
namespace {

TEST(PanelTables, RowsAreNumberedInOrderAndOnlyTheFixedPanelForgetsItsPlace) {
  for (int n = 1; n <= kPanelCount; ++n) {
    const PanelRow& row = panelRow(n);
    EXPECT_EQ(row.number, n);
    EXPECT_EQ(row.remembered == nullptr, !row.scrolls) << "panel " << n;
    EXPECT_LE(row.listTop, kPanelRegion.y + kPanelRegion.h) << "panel " << n;
  }
}

// Every panel owns exactly what it made: after a switch away nothing of it is left, and opening it
// again makes the same set of objects.
TEST(PanelTables, APanelRemovesExactlyWhatItCreated) {
  UiGame game;
  auto kindsOnScreen = [&] {
    std::multiset<std::string> kinds;
    for (Object* o : game.world().objects()) kinds.insert(o->kind());
    return kinds;
  };
  const auto withMarket = kindsOnScreen();
  for (int n = 2; n <= kPanelCount; ++n) {
    game.switchTab(n);
    game.switchTab(1);
  }
  // Loot and numbers come and go with the fight; compare the interface's objects only.
  auto interface = [](const std::multiset<std::string>& all) {
    std::multiset<std::string> out;
    for (const std::string& k : all)
      if (k.rfind("booty", 0) != 0 && k != "damage_" && k != "userdamage_" && k != "jem_" && k != "intouch" &&
          k != "outtouch" && k != "spiderweb")
        out.insert(k);
    return out;
  };
  EXPECT_EQ(interface(kindsOnScreen()), interface(withMarket));
  for (const OreRow& row : kOreRows) {
    EXPECT_EQ(game.world().count(kinds::sell[row.tier]), 1) << row.tier;
    EXPECT_EQ(game.world().count(kinds::lock[row.tier]), 1) << row.tier;
  }
  for (const FixedRowButton& b : kFixedRow) EXPECT_EQ(game.world().count(b.kind), 1) << b.kind;
}

TEST(PanelTables, EveryMarketRowCanBeScrolledFullyIntoView) {
  const Catalogue& catalogue = shippedCatalogue();
  const PanelRow& panel = panelRow(1);
  const double listBottom = kPanelRegion.y + kPanelRegion.h;
  for (const char* picture : {"sellbtn", "mlock0", "mlock1", "row_back", "panel_back", "fixedrow_back"})
    EXPECT_NE(catalogue.sprite(picture), nullptr) << picture;
  const double buttonHeight = catalogue.sprite("sellbtn")->height;
  for (const OreRow& row : kOreRows) {
    // The positions at which the row's buttons show whole must meet the panel's range.
    const double highest = panel.listTop - row.buttons, lowest = listBottom - buttonHeight - row.buttons;
    EXPECT_TRUE(highest <= panel.min_y && lowest >= -panel.max_y && highest <= lowest) << "row " << row.tier;
    EXPECT_TRUE(row.buttons < row.stockLine && row.stockLine < row.priceLine &&
                row.priceLine < row.classLine);
  }
  for (const FixedRowButton& b : kFixedRow) {
    const SpriteInfo* info = catalogue.sprite(b.picture);
    ASSERT_NE(info, nullptr) << b.picture;
    EXPECT_LE(kFixedRowY + info->height, panel.listTop) << b.kind << " reaches into the list";
    EXPECT_LE(b.x + info->width, 720) << b.kind;
  }
}

}  // namespace
}  // namespace delve::testing
