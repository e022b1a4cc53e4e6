// Panel 4: the nine buildings, bought one at a time with miles once the hero stands deep enough.
// Their income is paid by the frame clock from the same table (core/building_table.h).
#pragma once

#include "core/building_table.h"
#include "ui/panels.h"

namespace delve {

inline constexpr double kBuildingButtonX = 573;

// Whether row r's purchase would go through, by its checks in order: the floor, the miles, the cap.
ButtonState buildingState(const GameContext& context, int row);
// Buys one building of row r (1..9); the first check that fails shows its notice with `cancel`.
Answer buyBuilding(GameContext& context, int row);
// Whether row r's floor check passes on the current floor.
bool buildingUnlocked(const Wp1& wp1, int row);

// `buildingbuy1` .. `buildingbuy9`: buys on a list-button tap.
class BuildingButton : public PanelControl {
 public:
  BuildingButton(GameContext& c, const Panel& panel, int row);
  void onRelease(const Touch& touch) override;
  ButtonState state() const override { return buildingState(context(), row); }
  const int row;
};

// Panel 4's content, plugged into the screen.
void createBuildings(GameContext& context, Panel& panel);
void drawBuildings(GameContext& context, Canvas& canvas, const Panel& panel);

}  // namespace delve
