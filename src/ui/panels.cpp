#include "ui/panels.h"

namespace delve {

void openPanel(GameContext&, int) {}

}  // namespace delve
