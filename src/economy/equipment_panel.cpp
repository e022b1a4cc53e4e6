#include "economy/equipment_panel.h"

#include "economy/gear.h"

namespace delve {

void createEquipment(GameContext& context, Panel& panel) {
  createGearControls(context, panel);
}

void drawEquipment(GameContext& context, Canvas& canvas, const Panel& panel) {
  drawGear(context, canvas, panel);
}

}  // namespace delve
