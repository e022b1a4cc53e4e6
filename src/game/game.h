// One running game: the world, the shared records and the main screen, advanced one frame per call.
// The same Game runs in the window and headless; only the backends differ.
#pragma once

#include <cstdint>

#include "core/game_context.h"
#include "game/input.h"
#include "game/sound_log.h"
#include "platform/canvas.h"
#include "platform/platform.h"
#include "platform/world.h"
#include "ui/screen.h"

namespace delve {

class Game {
 public:
  explicit Game(Platform platform);
  ~Game();
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  // Runs the next frame and draws it on the canvas. The first call is frame 0, the start-up frame.
  void frame(Canvas& canvas);
  // Runs the next frame without drawing it, for frames that nobody looks at (a headless run draws
  // only its last). Drawing changes nothing in the game, so the frames run the same either way.
  void frame();
  // Draws the last frame run, as frame(canvas) would have drawn it.
  void draw(Canvas& canvas) { world_.draw(canvas); }
  // The number of the last frame run (-1 before the first).
  std::int64_t lastFrame() const { return started_ ? world_.frame() : -1; }

  // Input, delivered in the input phase of the next frame.
  void press(double x, double y) { world_.press(x, y); }
  void drag(double x, double y) { world_.move(x, y); }
  void release(double x, double y) { world_.release(x, y); }
  void holdBack(bool held) { world_.holdKey(Key::Back, held); }
  void releaseKey(Key key) { world_.releaseKey(key); }
  void apply(const Input& input);

  // Writes the save file at once: closing the window, going to the background, quitting. False when
  // the write failed, or before start-up has loaded anything.
  bool saveNow();

  World& world() { return world_; }
  // The sounds played, once recording is asked for.
  SoundLog& sounds() { return sounds_; }
  GameContext& context() { return context_; }
  Screen& screen() { return screen_; }
  Wp1& wp1() { return context_.wp1; }
  Func& func() { return context_.func; }
  const Platform& platform() const { return context_.platform; }

 private:
  void startUp();

  World world_;
  SoundLog sounds_;
  GameContext context_;
  Screen screen_;
  bool started_ = false;
};

}  // namespace delve
