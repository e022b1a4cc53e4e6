// `monster_1`: a fixed object of the battle scene with no behaviour and no picture.
#pragma once

#include "core/game_object.h"
#include "core/kinds.h"

namespace delve {

class MonsterPlaceholder : public GameObject {
 public:
  explicit MonsterPlaceholder(GameContext& c) : GameObject(c, kinds::monster_1) {}
  void onCreate() override {
    x = 482;
    y = 344;
  }
};

}  // namespace delve
