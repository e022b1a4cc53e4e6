// Panel 2: the hero's gear in its upper half, the accessories below. Each part makes its own
// controls and draws its own rows; this only puts them on the one panel.
#pragma once

#include "ui/panels.h"

namespace delve {

void createEquipment(GameContext& context, Panel& panel);
void drawEquipment(GameContext& context, Canvas& canvas, const Panel& panel);

}  // namespace delve
