// Which of the display's refreshes run a game frame in the browser: the page is called at the
// display's own rate (60, 120, 144 a second...), and the game must run at 30 frames a second, never
// faster. Refreshes between two game frames are skipped; a frame that comes late runs at once, and
// after a stall (a hidden page, a slow machine) the schedule starts again from now instead of
// running a burst of frames to catch up.
#pragma once

namespace delve {

class FrameSchedule {
 public:
  explicit FrameSchedule(double framesPerSecond);
  // Called at every refresh with its time in milliseconds; true when a game frame runs now.
  bool due(double now);
  // Forgets the schedule (the page was hidden): the next refresh runs a frame.
  void restart() { started_ = false; }

 private:
  double period_;
  double next_ = 0;  // when the next game frame is due
  bool started_ = false;
};

}  // namespace delve
