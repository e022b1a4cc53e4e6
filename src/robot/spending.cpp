#include "robot/spending.h"

#include <algorithm>

#include "core/building_table.h"
#include "core/kinds.h"
#include "core/looks.h"
#include "economy/buildings.h"
#include "economy/gear.h"
#include "game/game.h"
#include "robot/autoplayer.h"
#include "ui/panels.h"

namespace delve {
namespace {

// A trip starts half-way between two visits to the market's sell-all.
constexpr int kTripPeriod = 600, kTripPhase = 300;
// Armour attempts are a gamble: only with the miles for a few of them.
constexpr double kAttemptsInHand = 3;
// The imitation and the buildings leave as much again in hand.
constexpr double kKeepBack = 2;
constexpr int kGearTab = 2, kBuildingTab = 4, kMarketTab = 1;

constexpr std::string_view kAttemptButtons[] = {kinds::headbuy, kinds::torsobuy, kinds::pantbuy};

// The part of the list where a button shows whole, with a little room around it.
constexpr double kShownTop = kPanelRegion.y + 6, kShownBottom = kPanelRegion.y + kPanelRegion.h - 6;
constexpr double kListMiddle = kPanelRegion.y + kPanelRegion.h / 2;
constexpr double kLongestDrag = 500;
constexpr double kDragX = 360;

// Taps the button when the whole of it shows; otherwise drags the list to bring it to the middle.
bool pressWhenShown(Autoplayer& player, Game& game, std::string_view button) {
  Object* control = game.world().find(button);
  if (!control) return false;  // its panel opens on the next frame
  const std::optional<Rect> whole = control->Object::hitArea();
  if (!whole) return false;
  if (whole->y >= kShownTop && whole->y + whole->h <= kShownBottom) return player.tapControl(game, button);
  const double dy = std::clamp(kListMiddle - (whole->y + whole->h / 2), -kLongestDrag, kLongestDrag);
  player.drag(kDragX, kListMiddle - dy / 2, kDragX, kListMiddle + dy / 2, 10);
  return true;
}

}  // namespace

std::optional<Purchase> nextPurchase(const Wp1& w, const Strategy& strategy) {
  if (w.money >= weaponLevelCost(w.weaponlevel)) return Purchase{kGearTab, kinds::weaponbuy};
  if (!strategy.buysGear && !strategy.buysBuildings) return std::nullopt;
  // The cheapest armour piece that can still rise.
  std::optional<int> piece;
  for (int k = 0; k < 3; ++k) {
    const double grade = w.*kArmourRows[k].grade;
    if (grade < kTopArmourGrade && (!piece || grade < w.*kArmourRows[*piece].grade)) piece = k;
  }
  if (!strategy.buysGear) piece.reset();
  if (piece && w.money >= kAttemptsInHand * armourAttemptCost(w.*kArmourRows[*piece].grade))
    return Purchase{kGearTab, kAttemptButtons[*piece]};
  if (strategy.buysGear && w.imiweaponlevel < 5 && w.money >= kKeepBack * imitationCost(w.imiweaponlevel))
    return Purchase{kGearTab, kinds::imiweaponbuy};
  // The best building that the floor allows and the miles afford.
  for (int row = kBuildingCount; strategy.buysBuildings && row >= 1; --row) {
    const BuildingRow& b = kBuildings[static_cast<std::size_t>(row - 1)];
    if (buildingUnlocked(w, row) && w.build[static_cast<std::size_t>(row - 1)] < kBuildingCap &&
        w.money >= kKeepBack * b.price)
      return Purchase{kBuildingTab, kinds::buildingbuy[static_cast<std::size_t>(row)]};
  }
  return std::nullopt;
}

bool spendMiles(Autoplayer& player, Game& game) {
  if (!screenOpen(game)) return false;
  const int room = static_cast<int>(game.func().roomnumber);
  // The market is left only at the trip's time: most frames need not weigh the purchases.
  if (room == kMarketTab && player.frames() % kTripPeriod != kTripPhase) return false;
  if (room != kMarketTab && room != kGearTab && room != kBuildingTab) return false;
  const std::optional<Purchase> want = nextPurchase(game.wp1(), player.strategy());
  if (room == kMarketTab) {
    if (!want) return false;
    return player.tapControl(game, kinds::tab[static_cast<std::size_t>(want->tab)]);
  }
  if (!want) return player.tapControl(game, kinds::tab[kMarketTab]);
  if (want->tab != room) return player.tapControl(game, kinds::tab[static_cast<std::size_t>(want->tab)]);
  return pressWhenShown(player, game, want->button);
}

}  // namespace delve
