// The screen's answers to the player, drawn from the cues of core/feedback.h: what rises from a
// button, the mine and the hero, the rebirth banner and the first fight's hint over the panels, the
// notice that leaderboards are missing over the menu. Drawing only: the layers have no picture to
// touch, no timer and no step, and nothing of the game reads them.
#pragma once

#include "core/game_object.h"
#include "core/kinds.h"

namespace delve {

class FeedbackLayer : public GameObject {
 public:
  enum Layer { kOverPanels = 1, kOverMenu = 2 };
  FeedbackLayer(GameContext& c, Layer l) : GameObject(c, kinds::answers[l]), layer(l) {}
  void onCreate() override;
  void onDraw(Canvas& canvas) override;

  const Layer layer;
};

// Lights the rows of panel `panel` (standing at `panelY`) whose purchase just went through.
void drawLitRows(const GameContext& context, Canvas& canvas, int panel, double panelY);

}  // namespace delve
