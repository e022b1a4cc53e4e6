// What every shell (the window's event loop, the page's refreshes, the headless loop) drives: input
// goes in, frames are run one at a time and drawn when somebody looks. The game's GameClient is the
// one client of every shell.
#pragma once

#include <string>

#include "platform/canvas.h"
#include "platform/object.h"

namespace delve {

class RecordingCanvas;

class ShellClient {
 public:
  virtual ~ShellClient() = default;
  // The finger and the keys, delivered in the next frame.
  virtual void press(double x, double y) = 0;
  virtual void move(double x, double y) = 0;
  virtual void release(double x, double y) = 0;
  virtual void holdKey(Key key, bool held) = 0;
  virtual void releaseKey(Key key) = 0;
  // Runs the next frame without drawing it; draw() draws the last frame run.
  virtual void frame() = 0;
  virtual void draw(Canvas& canvas) = 0;
  // The program is closing, or going to the background where it may be ended unasked: keep the
  // player's progress now.
  virtual void leaving() = 0;
  // True once no more frames should run (a frame limit reached, the quit confirmed).
  virtual bool finished() const = 0;
  // How the game stands after the last frame, with what that frame drew, as JSON text: what
  // --dump writes and the page's debug hook answers.
  virtual std::string report(const RecordingCanvas& lastFrame) = 0;
};

}  // namespace delve
