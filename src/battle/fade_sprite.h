// `fadesprite`: draws the floor change's fade overlay on its own layer, above the hero.
#pragma once

#include "battle/battle_drawing.h"
#include "core/depths.h"
#include "core/game_object.h"
#include "core/kinds.h"

namespace delve {

class FadeSprite : public GameObject {
 public:
  explicit FadeSprite(GameContext& c) : GameObject(c, kinds::fadesprite) {}
  void onCreate() override { depth = depths::kFadeOverlay; }
  void onDraw(Canvas& canvas) override { drawFadeOverlay(context(), canvas); }
};

}  // namespace delve
