// `wp1` as an object of the world: start-up, the frame timers of the game state, the per-frame
// clock and the drawing of the battle and the HUD. Its fields live in GameContext::wp1.
#pragma once

#include <string>

#include "core/game_object.h"

namespace delve {

class Wp1Object : public GameObject {
 public:
  explicit Wp1Object(GameContext& c) : GameObject(c, "wp1") {}
  void onCreate() override;
  void onTimer(int n) override;
  void onStep() override;
  void onDraw(Canvas& canvas) override;

  // Writes the save file now (leaving the app, quitting). Returns false when the write failed.
  bool saveNow() { return context().saveFile.write(wp1()); }
  // The banner ad unit in use; empty until the banner is set up.
  const std::string& bannerId() const { return bannerId_; }

 private:
  void endStartUp();
  std::string bannerId_;
};

}  // namespace delve
