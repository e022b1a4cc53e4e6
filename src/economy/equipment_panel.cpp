#include "economy/equipment_panel.h"

namespace delve {

void EquipmentDrawing::onCreate() {
  PanelDrawing::onCreate();
  for (const AccessoryRow& row : kAccessories) buildAccessoryLines(context(), row, accessoryLines);
}

PanelDrawing& createEquipmentDrawing(GameContext& context, Panel& panel) {
  return panel.createControl<EquipmentDrawing>(context, panel);
}

void createEquipment(GameContext& context, Panel& panel) {
  createAccessoryControls(context, panel);
}

void drawEquipment(GameContext& context, Canvas& canvas, const Panel& panel) {
  drawAccessories(context, canvas, panel);
}

}  // namespace delve
