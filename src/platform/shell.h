// What a shell (the window's event loop, or a headless loop) drives: input goes in, and one frame at
// a time is run and drawn. The game's runner adapts a running game to it.
#pragma once

#include "platform/canvas.h"
#include "platform/object.h"

namespace delve {

class ShellClient {
 public:
  virtual ~ShellClient() = default;
  // The finger and the keys, delivered in the next frame.
  virtual void press(double x, double y) = 0;
  virtual void move(double x, double y) = 0;
  virtual void release(double x, double y) = 0;
  virtual void holdKey(Key key, bool held) = 0;
  virtual void releaseKey(Key key) = 0;
  // Runs the next frame without drawing it: nobody can see it (a minimised window), or nobody looks.
  virtual void step() = 0;
  // Draws the last frame that ran.
  virtual void draw(Canvas& canvas) = 0;
  void frame(Canvas& canvas) {
    step();
    draw(canvas);
  }
  // The program is closing, or going to the background where it may be ended unasked: keep the
  // player's progress now.
  virtual void leaving() = 0;
  // True once no more frames should run (a frame limit reached, the quit confirmed).
  virtual bool finished() const = 0;
};

}  // namespace delve
