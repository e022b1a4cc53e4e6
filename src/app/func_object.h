// `func` as an object of the world: fills the text tables at start-up and opens the first panel.
#pragma once

#include "core/game_object.h"

namespace delve {

class FuncObject : public GameObject {
 public:
  explicit FuncObject(GameContext& c) : GameObject(c, "func") {}
  void onCreate() override;
  // The back key asks before quitting, unless a popup, the tutorial or the start-up cover is up.
  void onKeyHeld(Key key) override;
  void onDraw(Canvas& canvas) override;
};

// `monster_1`: a fixed object of the battle scene with no behaviour and no picture.
class MonsterPlaceholder : public GameObject {
 public:
  explicit MonsterPlaceholder(GameContext& c) : GameObject(c, "monster_1") {}
};

}  // namespace delve
