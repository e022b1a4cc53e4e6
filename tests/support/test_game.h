// A whole game on the headless backends, driven frame by frame with scripted touches and a
// scripted random source, for tests that assert on the state and on what was drawn.
#pragma once

#include <functional>
#include <memory>

#include "game/game.h"
#include "platform/fakes/headless_platform.h"
#include "platform/fakes/scripted_random.h"
#include "platform/local/memory_storage.h"
#include "platform/recording_canvas.h"
#include "robot/autoplayer.h"

namespace delve::testing {

inline const Catalogue& shippedCatalogue() {
  static const Catalogue catalogue = Catalogue::load(DELVE_CATALOGUE_PATH);
  return catalogue;
}

class TestGame {
 public:
  // `prepare` runs before start-up, e.g. to put a save file into the storage.
  explicit TestGame(const std::function<void(TestGame&)>& prepare = {})
      : backends_(shippedCatalogue(), std::make_unique<MemoryStorage>(), std::make_unique<ScriptedRandom>()),
        game_(backends_.platform()) {
    if (prepare) prepare(*this);
  }
  // The game holds references into the backends: a TestGame stays where it was made.
  TestGame(const TestGame&) = delete;
  TestGame& operator=(const TestGame&) = delete;

  // Runs one frame (the first is frame 0, start-up).
  void frame() { game_.frame(canvas_); }
  void runFrames(int n) {
    for (int i = 0; i < n; ++i) frame();
  }
  // Runs frames until `frame` has been run.
  void runThrough(std::int64_t frame) {
    while (game_.lastFrame() < frame) this->frame();
  }
  // Runs frames until the condition holds after a frame; false if it did not within maxFrames.
  bool runUntil(const std::function<bool()>& condition, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
      frame();
      if (condition()) return true;
    }
    return false;
  }
  // Runs n frames with the player robot's touches before each.
  void play(Autoplayer& player, int n) {
    for (int i = 0; i < n; ++i) {
      player.beforeFrame(game_);
      frame();
    }
  }
  // A still tap: press in one frame, release in the next.
  void tap(double x, double y) {
    game_.press(x, y);
    frame();
    game_.release(x, y);
    frame();
  }

  Game& game() { return game_; }
  Wp1& wp1() { return game_.wp1(); }
  Func& func() { return game_.func(); }
  World& world() { return game_.world(); }
  const RecordingCanvas& drawn() const { return canvas_; }
  MemoryStorage& storage() { return static_cast<MemoryStorage&>(*backends_.storage); }
  ScriptedRandom& random() { return static_cast<ScriptedRandom&>(*backends_.random); }
  SilentAudio& audio() { return backends_.audio; }
  FakeAds& ads() { return backends_.ads; }
  FakeGameServices& services() { return backends_.services; }
  FakeBrowser& browser() { return backends_.browser; }
  LocalSystem& system() { return backends_.system; }

 private:
  HeadlessPlatform backends_;
  Game game_;
  RecordingCanvas canvas_;
};

}  // namespace delve::testing
