#include "platform/web/frame_schedule.h"

namespace delve {
namespace {

// Refreshes keep their own small jitter, and displays are rarely exactly 60 Hz: a refresh this
// early still counts as on time. Less than one refresh of a 240 Hz display, so that no refresh
// before the one that is due ever runs the frame.
constexpr double kEarlyMs = 4;

}  // namespace

FrameSchedule::FrameSchedule(double framesPerSecond) : period_(1000.0 / framesPerSecond) {}

bool FrameSchedule::due(double now) {
  if (!started_) {
    started_ = true;
    next_ = now + period_;
    return true;
  }
  if (now < next_ - kEarlyMs) return false;
  // The deadlines advance by whole periods, so the frames average exactly the rate however the
  // refreshes fall; a frame more than a period late gives up the missed ones.
  next_ += period_;
  if (next_ <= now) next_ = now + period_;
  return true;
}

}  // namespace delve
