// A simple player for headless runs: taps the battle area during fights at a human pace, and now and
// then sells all its ore with the market's sell-all button.
// It plays only through the real input path (press and release at screen positions).
#pragma once

#include <cstdint>
#include <optional>

#include "platform/object.h"

namespace delve {

class Game;

class Autoplayer {
 public:
  // Called before each frame; queues this frame's touches.
  void beforeFrame(Game& game);

 private:
  std::int64_t frames_ = 0;
  // Where the finger that is down lifts on the next frame.
  std::optional<Touch> lift_;
};

}  // namespace delve
