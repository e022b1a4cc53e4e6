// Panel 2, the equipment: the hero's gear in its upper half, the four accessories below. Each part
// makes its own controls and draws its own rows; this only puts them on the one panel.
#pragma once

#include "economy/accessories.h"
#include "ui/panels.h"

namespace delve {

// `scroll2draw`: panel 2's drawing layer, which keeps the accessories' line texts. They are built
// when the panel opens and rebuilt by a confirmed reroll.
class EquipmentDrawing : public PanelDrawing {
 public:
  using PanelDrawing::PanelDrawing;
  void onCreate() override;

  AccessoryLines accessoryLines;
};

// Panel 2's content, plugged into the screen.
PanelDrawing& createEquipmentDrawing(GameContext& context, Panel& panel);
void createEquipment(GameContext& context, Panel& panel);
void drawEquipment(GameContext& context, Canvas& canvas, const Panel& panel);

}  // namespace delve
