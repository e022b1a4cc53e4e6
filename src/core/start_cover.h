// `startback`: the start-up cover. Keeps input shut for the first 90 frames, then opens it.
#pragma once

#include "core/depths.h"
#include "core/game_object.h"
#include "core/kinds.h"

namespace delve {

class StartCover : public GameObject {
 public:
  static constexpr int kLiftTimer = 0;

  explicit StartCover(GameContext& c) : GameObject(c, kinds::startback) {}
  void onCreate() override {
    sprite = "startback_";
    depth = depths::kStartCover;
    setTimer(kLiftTimer, 90);
  }
  void onTimer(int) override {
    destroy();
    wp1().onpopup = 0;
  }
};

}  // namespace delve
