#include "economy/mines.h"

namespace delve {

void endMineVisit(GameContext& context) {
  context.wp1.mine1start = 0;
}

}  // namespace delve
