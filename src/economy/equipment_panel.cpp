/*
 * Joins the gear and the accessories on one panel by passing each create and draw call on to both
 * parts, gear first.
 */
#include "economy/equipment_panel.h"

#include "economy/gear.h"

namespace delve {

void EquipmentDrawing::onCreate() {
  PanelDrawing::onCreate();
  // Every accessory adds to the one accessoryLines member, once the base layer's own creation has
  // run.
  for (const AccessoryRow& row : kAccessories) buildAccessoryLines(context(), row, accessoryLines);
}

PanelDrawing& createEquipmentDrawing(GameContext& context, Panel& panel) {
  return panel.createControl<EquipmentDrawing>(context, panel);
}

void createEquipment(GameContext& context, Panel& panel) {
  createGearControls(context, panel);
  createAccessoryControls(context, panel);
}

void drawEquipment(GameContext& context, Canvas& canvas, const Panel& panel) {
  drawGear(context, canvas, panel);
  drawAccessories(context, canvas, panel);
}

}  // namespace delve
