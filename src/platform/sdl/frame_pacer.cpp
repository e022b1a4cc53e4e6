/*
 * Measures time in ticks of SDL's performance counter and moves the deadline on by whole periods,
 * so that a frame that overslept a little shortens the next wait.
 */
#include "platform/sdl/frame_pacer.h"

#include <SDL.h>

namespace delve {

FramePacer::FramePacer(int framesPerSecond) : period_(SDL_GetPerformanceFrequency() / framesPerSecond) {
  restart();
}

void FramePacer::restart() {
  deadline_ = SDL_GetPerformanceCounter() + period_;
}

void FramePacer::waitForNextFrame() {
  const std::uint64_t frequency = SDL_GetPerformanceFrequency();
  std::uint64_t now = SDL_GetPerformanceCounter();
  if (now > deadline_ + period_) {
    // More than a frame late: no burst of frames to catch up.
    deadline_ = now + period_;
    return;
  }
  while (now < deadline_) {
    const std::uint64_t ms = (deadline_ - now) * 1000 / frequency;
    // Less than a millisecond left gives 0, and sleeping for 1 keeps the loop from spinning.
    SDL_Delay(ms > 0 ? Uint32(ms) : 1);
    now = SDL_GetPerformanceCounter();
  }
  deadline_ += period_;
}

}  // namespace delve
