// The shell of a run without a display, as a null video driver runs a game's own loop: the same
// frames as the window's, one after another as fast as the machine goes, with no events and no
// pacing. Nobody looks at the frames, so only the last one is drawn.
#pragma once

#include "platform/recording_canvas.h"
#include "platform/shell.h"

namespace delve {

class HeadlessShell {
 public:
  // Runs frames until the client is finished, then draws the last one.
  void run(ShellClient& client);
  // The last frame that ran, as it was drawn.
  const RecordingCanvas& lastFrame() const { return lastFrame_; }

 private:
  RecordingCanvas lastFrame_;
};

}  // namespace delve
