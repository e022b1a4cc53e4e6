// The game's family tables walked together with the catalogue: every row that draws a picture finds
// it, every hit box lies inside its picture, every kind is listed once. A bad row is named.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "battle/hero.h"
#include "battle/loot.h"
#include "core/building_table.h"
#include "core/kinds.h"
#include "core/looks.h"
#include "core/potions.h"
#include "core/text_tables.h"
#include "economy/accessories.h"
#include "economy/buildings.h"
#include "economy/gear.h"
#include "economy/mines.h"
#include "economy/ore_market.h"
#include "economy/pets.h"
#include "economy/shop.h"
#include "game/game.h"
#include "support/test_game.h"
#include "ui/button_state.h"
#include "ui/main_screen.h"
#include "ui/panels.h"

namespace delve::testing {
namespace {

// Walks the tables that the game draws and acts from and compares them with the shipped catalogue
// of pictures and the list of object kinds. Picture names are often built from a prefix and a
// number, so a missing grade or tier would otherwise show only when the game reached it.
// `pictured` answers whether a name exists, and `showsWhole` works out whether a control can be
// scrolled fully into view. The last two tests start a game as well, since the actions and panel
// contents they look for are plugged in at run time.
const Catalogue& catalogue() {
  return shippedCatalogue();
}

// The lookup gives null for an unknown name, so a misspelt row shows up as false.
bool pictured(std::string_view name) {
  return catalogue().sprite(name) != nullptr;
}

TEST(Tables, KindsAreListedOnce) {
  std::set<std::string_view> seen;
  // Inserting a kind that is already in the set reports false, which names the duplicate.
  kinds::forEachKind([&](std::string_view kind) { EXPECT_TRUE(seen.insert(kind).second) << kind; });
  // Keeps the test from passing because the walk visited nothing.
  EXPECT_GT(seen.size(), 50u);
}

TEST(Tables, EveryHitBoxLiesInsideItsPicture) {
  for (const SpriteInfo& s : catalogue().sprites()) {
    EXPECT_GE(s.boxX, 0) << s.name;
    EXPECT_GE(s.boxY, 0) << s.name;
    // The box's far edge may touch the picture's but not pass it: in a picture 100 wide, a box
    // from 10 may be at most 90 wide.
    EXPECT_LE(s.boxX + s.boxW, s.width) << s.name;
    EXPECT_LE(s.boxY + s.boxH, s.height) << s.name;
  }
}

TEST(Tables, EveryRowThatDrawsAPictureFindsIt) {
  for (const TabRow& row : kTabRows) {
    EXPECT_TRUE(pictured(row.picture)) << row.picture;
    // The picture's right edge may reach x = 720 but not cross it.
    EXPECT_LE(row.x + catalogue().sprite(row.picture)->width, 720) << row.picture;
  }
  for (const HeroLayerRow& row : kHeroLayers)
    for (int grade = 1; grade <= 7; ++grade) {
      // The grade is appended to the prefix, so each layer needs seven walking and seven fighting
      // pictures, numbered 1 to 7.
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
    // A key is drawn with either picture at the same place, so both have to exist and both have to
    // fit.
    for (const char* picture : {row.picture, row.forSale}) {
      // Ends the test on a missing picture, because the next line dereferences the lookup.
      ASSERT_TRUE(pictured(picture)) << row.kind << " " << picture;
      const SpriteInfo& s = *catalogue().sprite(picture);
      EXPECT_LE(row.x + s.width, 720) << row.kind;
      // The lower edge must stay inside the panel region, below which the tab bar begins.
      EXPECT_LE(row.y + s.height, kPanelRegion.y + kPanelRegion.h) << row.kind << " reaches the tab bar";
    }
    EXPECT_TRUE(pictured("keyicon_" + std::to_string(row.number))) << row.kind;
  }
  for (const char* picture : {"qpopup_", "okbtn", "yesbtn", "nobtn", "panel_back", "row_back",
                              "fixedrow_back", "optbtn", "acc0", "acc1", "mineback_", "minefade_"})
    EXPECT_TRUE(pictured(picture)) << picture;
  for (int k = 1; k <= kPotionCount; ++k) {
    ASSERT_TRUE(pictured(kPotions[k].icon)) << "potion " << k;
    const SpriteInfo& icon = *catalogue().sprite(kPotions[k].icon);
    const SpriteInfo& bar = *catalogue().sprite(kPotions[k].barPicture);
    // The bar is drawn over the icon, so a different size would leave part of the icon uncovered
    // or reach past it.
    EXPECT_EQ(icon.width, bar.width) << "the bar covers its icon, potion " << k;
    EXPECT_EQ(icon.height, bar.height) << "potion " << k;
  }
  for (int row = 1; row <= kShopRowCount; ++row)
    EXPECT_TRUE(pictured("shopicon_" + std::to_string(row))) << row;
  for (const char* button : {"rewardbtn", "buybtn", "evolvebtn"}) {
    ASSERT_TRUE(pictured(button)) << button;
    EXPECT_LE(kShopButtonX + catalogue().sprite(button)->width, 720) << button;
    // A button taller than the rest of its row would run into the row beneath.
    EXPECT_LE(kShopButtonDown + catalogue().sprite(button)->height, kShopRowHeight) << button;
  }
  for (const PetRow& pet : kPets) {
    EXPECT_TRUE(pictured(pet.walkPicture)) << pet.pet;
    EXPECT_TRUE(pictured(pet.idlePicture)) << pet.pet;
    // Equal frame counts keep the frame number valid in both pictures when a follower starts or
    // stops walking.
    EXPECT_EQ(catalogue().sprite(pet.walkPicture)->frames, catalogue().sprite(pet.idlePicture)->frames)
        << "a follower keeps its frame when it changes picture, pet " << pet.pet;
  }
}

// A dimmed button's overlay has its face's size, so that it covers the face and nothing beside it;
// the other pictures of the screen's answers are there, and so is every text they say.
TEST(Tables, TheAnswersFindTheirPicturesAndTexts) {
  // Both lookups are asserted before their sizes are compared, as a missing picture gives null.
  for (const ButtonFace& face : kButtonFaces) {
    ASSERT_TRUE(pictured(face.picture)) << face.picture;
    ASSERT_TRUE(pictured(face.dimmed)) << face.dimmed;
    EXPECT_EQ(catalogue().sprite(face.picture)->width, catalogue().sprite(face.dimmed)->width)
        << face.picture;
    EXPECT_EQ(catalogue().sprite(face.picture)->height, catalogue().sprite(face.dimmed)->height)
        << face.picture;
  }
  for (const char* picture :
       {"state_lock", "row_glow", "hud_glow_miles", "hud_glow_crystals", "sparkle", "banner_board",
        "notice_board", "hint_finger", "row_back_weapon", "row_back_armour"})
    EXPECT_TRUE(pictured(picture)) << picture;
  for (std::size_t i = 0; i < texts::kFeedbackTexts.size(); ++i) {
    const texts::SayText& t = texts::kFeedbackTexts[i];
    // A text may have just one of its two parts. Only a row with both empty is wrong.
    EXPECT_FALSE(t.before.empty() && t.after.empty()) << "text " << i << " says nothing";
  }
}

// The three shop tables together hold rows 1..13 once each, and the pets' follower kinds in order.
TEST(Tables, EveryShopRowBelongsToOneTable) {
  // Counts how many tables claim each row. Entry 0 is spare because rows start at 1, and `at`
  // throws for a row number past the end.
  std::vector<int> owners(kShopRowCount + 1);
  for (const RewardRow& reward : kRewards) ++owners.at(reward.row);
  for (int k = 1; k <= kPotionCount; ++k) ++owners.at(kFirstPotionRow + k - 1);
  for (const PetRow& pet : kPets) {
    ++owners.at(kFirstPetRow + pet.pet - 1);
    // The pet's own number must lead to the same follower kind as its row does, since code may
    // come from either side.
    EXPECT_EQ(pet.follower, kinds::pet[pet.pet]) << pet.pet;
    // Price and floor grow in step with the pet's number: pet 3 costs 180 and needs floor 450, pet
    // 6 costs 360 and needs floor 900.
    EXPECT_EQ(pet.price, 60 * pet.pet) << pet.pet;
    EXPECT_EQ(pet.floor, 150 * pet.pet) << pet.pet;
  }
  // A 0 here is a row that no table handles, a 2 is one that two tables would both answer.
  for (int row = 1; row <= kShopRowCount; ++row) EXPECT_EQ(owners[row], 1) << "row " << row;
  EXPECT_EQ(kinds::shop.size(), std::size_t(kShopRowCount + 1));
  std::set<int> timers;
  // The potions' timers are all set on one object, so two potions sharing a number would overwrite
  // each other's expiry.
  for (int k = 1; k <= kPotionCount; ++k) EXPECT_TRUE(timers.insert(kPotions[k].expiryTimer).second) << k;
}

// A control on a scrolling panel at this row offset can be brought whole into view.
bool showsWhole(const PanelRow& panel, double offset, std::string_view picture) {
  const SpriteInfo* info = catalogue().sprite(picture);
  // An unknown picture counts as not showing, so the caller's check fails with the control's name.
  if (!info) return false;
  const double listBottom = kPanelRegion.y + kPanelRegion.h;
  // The offset places the picture's origin, so its top edge is `originY` higher and the hit box
  // starts `boxY` below that edge.
  const double boxTop = offset - info->originY + info->boxY, boxBottom = boxTop + info->boxH;
  // The panel positions at which the box lies inside the list must meet the panel's range.
  const double highest = panel.listTop - boxTop, lowest = listBottom - boxBottom;
  // The panel moves between -max_y and min_y. The first two conditions make the ranges overlap,
  // and the third fails when the box is taller than the list.
  return highest <= panel.min_y && lowest >= -panel.max_y && highest <= lowest;
}

TEST(Tables, GearAndBuildingRowsFindTheirPicturesAndShowWhole) {
  std::set<std::string_view> listed;
  kinds::forEachKind([&](std::string_view kind) { listed.insert(kind); });
  for (const char* picture : {"upgradebtn", "buybtn", "left1", "left2", "right1", "right2"})
    EXPECT_TRUE(pictured(picture)) << picture;
  // Weapon looks start at 0, unlike the armour grades below, and each has two pictures that differ
  // by one underscore in the name.
  for (int look = 0; look <= kTopWeaponLook; ++look) {
    EXPECT_TRUE(pictured("weapon_" + std::to_string(look))) << look;
    EXPECT_TRUE(pictured("weapon__" + std::to_string(look))) << look;
  }
  Func names;
  // A default object is enough to measure the name lists. One entry more than the top number is
  // needed because they are indexed from 0.
  EXPECT_EQ(names.w.size(), std::size_t(kTopWeaponLook + 1));
  for (const ArmourRow& row : kArmourRows) {
    // The row holds a pointer to the member with its names, so each armour piece is measured on
    // its own list.
    EXPECT_EQ((names.*row.names).size(), std::size_t(kTopArmourGrade + 1)) << row.layer->kind;
    for (int grade = 1; grade <= kTopArmourGrade; ++grade)
      EXPECT_TRUE(pictured(std::string(row.layer->walkPicture) + std::to_string(grade))) << row.layer->kind;
    // The accessory rows begin at 750, so the last gear text has to stand above that.
    EXPECT_LT(row.hintLine, 750) << row.layer->kind << " reaches into the accessories";
  }
  for (const GearButtonRow& b : kGearButtons) {
    EXPECT_TRUE(listed.count(b.kind)) << b.kind;
    EXPECT_TRUE(showsWhole(panelRow(2), b.offset, "upgradebtn")) << b.kind;
    EXPECT_LE(kGearButtonX + catalogue().sprite("upgradebtn")->width, 720) << b.kind;
  }
  for (const LookRow& row : kLookRows)
    for (std::string_view kind : {row.left, row.right}) {
      EXPECT_TRUE(listed.count(kind)) << kind;
      // The left and right arrows have their own pictures, so each kind is measured with the one
      // for its side.
      EXPECT_TRUE(showsWhole(panelRow(2), row.arrows, kind == row.left ? "left1" : "right1")) << kind;
    }
  // The greyed arrows stand exactly where the live ones do.
  for (auto [live, greyed] : {std::pair{"left1", "left2"}, std::pair{"right1", "right2"}}) {
    const SpriteInfo &a = *catalogue().sprite(live), &b = *catalogue().sprite(greyed);
    // Origin and hit box are compared as well as size, so that swapping one picture for the other
    // moves neither what is seen nor what can be tapped.
    EXPECT_TRUE(a.width == b.width && a.height == b.height && a.originX == b.originX &&
                a.originY == b.originY && a.boxX == b.boxX && a.boxY == b.boxY && a.boxW == b.boxW &&
                a.boxH == b.boxH)
        << live;
  }
  for (int r = 1; r <= kBuildingCount; ++r) {
    EXPECT_TRUE(listed.count(kinds::buildingbuy[r])) << r;
    EXPECT_TRUE(pictured("building_" + std::to_string(r))) << r;
    // The kinds are numbered from 1 but this table is indexed from 0, so row 1 reads entry 0.
    EXPECT_TRUE(showsWhole(panelRow(4), kBuildings[r - 1].button, "buybtn")) << "building row " << r;
  }
}

// The accessory rows stack in order inside panel 2's list, below the gear, each 150 high.
TEST(Tables, AccessoryRowsFitTheirPanel) {
  // The first row must stand at 750, the next at 900 and so on, without gaps or overlaps.
  double top = 750;
  for (const AccessoryRow& row : kAccessories) {
    EXPECT_EQ(row.top, top) << row.word;
    // These offsets are measured from the panel's top, not the row's, so each has to fall inside
    // its own row's 150: for the first row, from 750 up to but not including 900.
    for (double offset : {row.buttons, row.title, row.line1, row.line2, row.costLine, row.iconOffset}) {
      EXPECT_GE(offset, row.top) << row.word;
      EXPECT_LT(offset, row.top + 150) << row.word;
    }
    EXPECT_EQ(kinds::rerollButton[row.number], row.rerollKind);
    EXPECT_EQ(kinds::wearToggle[row.number], row.wearKind);
    // One number ties a row to its two buttons and its confirmation, so the enum's values have to
    // follow the rows' numbering.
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
    // The enum's value is the index into the confirm buttons, so reordering the enum without the
    // table would pair a question with the wrong button.
    const std::string_view kind = kinds::accept[static_cast<int>(k)];
    EXPECT_TRUE(listed.count(kind)) << static_cast<int>(k);
  }
  EXPECT_NE(game.game().screen().confirmation(Confirmation::kQuit).run, nullptr);
  // The accessories plug their actions in separately from the quit action above, so each row's is
  // checked.
  for (const AccessoryRow& row : kAccessories)
    EXPECT_NE(game.game().screen().confirmation(row.confirmation).run, nullptr) << row.word;
}

TEST(Tables, EveryPanelHasItsKindsAndAContent) {
  TestGame game;
  // Panels are numbered from 1, and entry 0 of the kind tables is not looked at.
  for (int n = 1; n <= kPanelCount; ++n) {
    EXPECT_FALSE(kinds::panel[n].empty()) << n;
    EXPECT_FALSE(kinds::panelDraw[n].empty()) << n;
    const PanelContent& content = game.game().screen().panel(n);
    // An empty `draw` would leave the panel with nothing beyond its common background.
    EXPECT_NE(content.draw, nullptr) << "panel " << n << " draws nothing of its own";
  }
}

}  // namespace
}  // namespace delve::testing
