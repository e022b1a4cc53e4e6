/*
 * Sells buildings for miles and draws their rows in a list panel. A list-button tap goes to
 * buyBuilding, which asks buildingState for the first check that fails and then either shows a
 * notice or takes the price and raises the count in wp1.build. The button reports its state
 * through the same buildingState, so its look and the outcome of a tap follow one rule. Rows are
 * numbered from 1 throughout, while kBuildings and wp1.build are indexed from 0.
 */
#include "economy/buildings.h"

#include <string>

#include "core/kinds.h"
#include "core/number_text.h"
#include "core/popups.h"
#include "core/sounds.h"
#include "ui/input_rules.h"
#include "ui/popup.h"

namespace delve {
namespace {

constexpr double kRowHeight = 150;
constexpr double kNameX = 145, kDetailX = 155;
constexpr double kNameLine = 21, kPriceLine = 54, kCountLine = 84, kEffectLine = 114;
constexpr double kPictureX = 80, kPictureDown = 75;  // the picture's centre in the row's slot

// Needs a row from 1 to kBuildingCount: row 0 would turn into a huge unsigned index.
const BuildingRow& buildingRow(int row) {
  return kBuildings[static_cast<std::size_t>(row - 1)];
}

}  // namespace

bool buildingUnlocked(const Wp1& wp1, int row) {
  // A minFloor of 0 or less means no floor is required. The present stage is compared, not a
  // stored unlock, so with minFloor 30 a row opens at stage 30 and closes again at 29.
  const BuildingRow& b = buildingRow(row);
  return b.minFloor <= 0 || wp1.stage >= b.minFloor;
}

ButtonState buildingState(const GameContext& context, int row) {
  const Wp1& w = context.wp1;
  if (!buildingUnlocked(w, row)) return {Readiness::Locked};
  // Money equal to the price is enough. This test comes before the cap, so a full row that is also
  // too dear reports unaffordable.
  if (w.money < buildingRow(row).price) return unaffordable;
  if (w.build[static_cast<std::size_t>(row - 1)] >= kBuildingCap) return {Readiness::AtCap};
  return kReady;
}

Answer buyBuilding(GameContext& context, int row) {
  Wp1& w = context.wp1;
  // Each refusal shows its notice, which answers it.
  switch (buildingState(context, row).readiness) {
    case Readiness::Locked:
      refuse(context, Message::kFloorTooLow);
      return {};
    case Readiness::Unaffordable:
      refuse(context, Message::kNotEnoughMiles);
      return {};
    case Readiness::AtCap:
      refuse(context, Message::kAtMaximum);
      return {};
    default:
      break;
  }
  // Only a ready row gets here, so the money covers the price and cannot go below zero.
  w.money -= buildingRow(row).price;
  w.build[static_cast<std::size_t>(row - 1)] += 1;
  context.platform.audio.play(sounds::kCash1);
  return Answer::bought(texts::Say::Building);
}

// The kinds table is indexed by the row number itself, without the - 1 that the other tables need.
BuildingButton::BuildingButton(GameContext& c, const Panel& p, int r)
    : PanelControl(c, kinds::buildingbuy[static_cast<std::size_t>(r)], p, kBuildingButtonX,
                   buildingRow(r).button),
      row(r) {
  sprite = "buybtn";
}

void BuildingButton::onRelease(const Touch& touch) {
  if (listButtonTap(context(), touch)) answer(buyBuilding(context(), row));
}

void createBuildings(GameContext& context, Panel& panel) {
  for (int row = 1; row <= kBuildingCount; ++row) panel.createControl<BuildingButton>(context, panel, row);
}

void drawBuildings(GameContext& context, Canvas& canvas, const Panel& panel) {
  const Wp1& w = context.wp1;
  const Rect list = panel.listRegion();
  for (int row = 1; row <= kBuildingCount; ++row) {
    const double top = panel.y + kRowHeight * (row - 1);
    // Skips rows wholly outside the list; one partly inside is drawn whole. With a list starting
    // at y 100, a row at top -50 ends exactly there and is skipped, while one at -49 is drawn.
    if (top + kRowHeight <= list.y || top >= list.y + list.h) continue;
    const BuildingRow& b = buildingRow(row);
    auto line = [&](const char* font, const std::string& text, double x, double offset) {
      canvas.text(font, text, x, top + offset, Align::Left, colors::kWhite);
    };
    canvas.sprite("row_back", 0, 0, top);
    canvas.sprite("building_" + std::to_string(row), 0, kPictureX, top + kPictureDown);
    line("font1", std::string(b.name), kNameX, kNameLine);
    // Below the required floor, this line names that floor in place of the price.
    line("font0",
         buildingUnlocked(w, row) ? std::string(b.priceLine) : "지하 " + num(b.minFloor) + "층이상 구매가능",
         kDetailX, kPriceLine);
    line("font0",
         "보유 " + num(w.build[static_cast<std::size_t>(row - 1)]) + "개/" + num(kBuildingCap) + "개",
         kDetailX, kCountLine);
    line("font0", std::string(b.effectLine), kDetailX, kEffectLine);
  }
}

}  // namespace delve
