// The tables behind the panels and the market: names, ownership and reach.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/func.h"
#include "economy/ore_market.h"
#include "support/test_game.h"
#include "ui/panels.h"

namespace delve::testing {
namespace {

TEST(PanelTables, EveryKindBelongsToOnePanelOnly) {
  std::set<std::string> seen;
  for (int n = 1; n <= 5; ++n) {
    const PanelRow& row = panelRow(n);
    EXPECT_EQ(row.number, n);
    EXPECT_EQ(std::string(row.kind), "scroll" + std::to_string(n) + "_");
    EXPECT_EQ(std::string(row.drawKind), "scroll" + std::to_string(n) + "draw");
    EXPECT_TRUE(seen.insert(row.kind).second && seen.insert(row.drawKind).second);
    for (std::string_view kind : row.controls)
      EXPECT_TRUE(seen.insert(std::string(kind)).second) << "panel " << n << " repeats or shares " << kind;
    EXPECT_EQ(row.remembered == nullptr, !row.scrolls) << "panel " << n;
  }
}

TEST(PanelTables, MarketControlsAreAllOwnedByPanelOne) {
  std::set<std::string> owned(panelRow(1).controls.begin(), panelRow(1).controls.end());
  for (const OreRow& row : kOreRows) {
    EXPECT_TRUE(owned.count("sell" + std::to_string(row.tier))) << row.tier;
    EXPECT_TRUE(owned.count("lock" + std::to_string(row.tier))) << row.tier;
  }
  for (const FixedRowButton& b : kFixedRow) EXPECT_TRUE(owned.count(b.kind)) << b.kind;
  EXPECT_EQ(owned.size(), 2 * std::size(kOreRows) + std::size(kFixedRow));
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
