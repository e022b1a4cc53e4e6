// The game as every shell drives it (the window, the page, the headless loop): input in, one frame
// at a time, the save when the program leaves, and how the game stands as JSON. Companions ride
// along with each frame, and a frame limit ends a run.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/companion.h"
#include "game/game.h"
#include "platform/shell.h"

namespace delve {

class GameClient : public ShellClient {
 public:
  explicit GameClient(Platform platform) : game_(platform) {}

  // Goes along with every frame from now on, after the companions added before it.
  void add(Companion& companion) { companions_.push_back(&companion); }
  // Ends the run once frames 0 to frames - 1 have run.
  void stopAfter(std::int64_t frames) { frameLimit_ = frames; }

  void press(double x, double y) override { game_.press(x, y); }
  void move(double x, double y) override { game_.drag(x, y); }
  void release(double x, double y) override { game_.release(x, y); }
  void holdKey(Key key, bool held) override {
    if (key == Key::Back) game_.holdBack(held);
  }
  void releaseKey(Key key) override { game_.releaseKey(key); }
  void frame() override;
  void draw(Canvas& canvas) override { game_.draw(canvas); }
  void leaving() override { game_.saveNow(); }
  bool finished() const override;
  std::string report(const RecordingCanvas& lastFrame) override;

  Game& game() { return game_; }

 private:
  Game game_;
  std::vector<Companion*> companions_;
  std::optional<std::int64_t> frameLimit_;
};

}  // namespace delve
