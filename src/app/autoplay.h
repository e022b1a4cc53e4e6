// A simple player for headless runs: taps the battle area during fights at a human pace, and now and
// then sells all its ore with the market's sell-all button.
// It plays only through the real input path (press and release at screen positions).
#pragma once

#include <cstdint>

namespace delve {

class Game;

class Autoplayer {
 public:
  // Called before each frame; queues this frame's touches.
  void beforeFrame(Game& game);

 private:
  std::int64_t frames_ = 0;
  bool fingerDown_ = false;
  // Selling: true between the press and the release on the sell-all button.
  bool sellFingerDown_ = false;
};

}  // namespace delve
