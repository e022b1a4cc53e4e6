// Keeps a steady frame rate from accumulated deadlines: sleeps until the next frame's deadline,
// never busy-waits, and after a stall (or a pause) starts again from now instead of catching up.
#pragma once

#include <cstdint>

namespace delve {

class FramePacer {
 public:
  explicit FramePacer(int framesPerSecond);
  // Sleeps until the next frame is due.
  void waitForNextFrame();
  // Forgets the schedule: the next frame is due one period from now (after a pause).
  void restart();

 private:
  std::uint64_t period_;    // in performance-counter ticks
  std::uint64_t deadline_;  // when the next frame is due
};

}  // namespace delve
