// A window that nobody can see draws nothing, and its game goes on: play time counts on the
// desktop. The real window (offscreen) plays a real game, told that it was minimised or hidden as a
// window manager tells it.
#include "platform/sdl/sdl_window.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <ostream>
#include <string>

#include "support/test_game.h"

namespace delve {
namespace {

// The game of a TestGame as the window's client, counting what the window asks of it.
class WindowedGame : public ShellClient {
 public:
  WindowedGame(testing::TestGame& game, std::int64_t lastFrame) : game_(game), lastFrame_(lastFrame) {}

  void press(double x, double y) override { game_.game().press(x, y); }
  void move(double x, double y) override { game_.game().drag(x, y); }
  void release(double x, double y) override { game_.game().release(x, y); }
  void holdKey(Key, bool) override {}
  void releaseKey(Key) override {}
  void frame() override {
    game_.game().frame();
    if (onFrame) onFrame(game_.game().lastFrame());
  }
  void draw(Canvas& canvas) override {
    game_.game().draw(canvas);
    ++draws;
  }
  void leaving() override {}
  std::string report(const RecordingCanvas&) override { return {}; }
  // A window that stopped the game's frames would never end: the test ends it after 20 seconds.
  bool finished() const override {
    return game_.game().lastFrame() >= lastFrame_ || std::chrono::steady_clock::now() > deadline_;
  }

  std::function<void(std::int64_t frame)> onFrame;
  int draws = 0;

 private:
  testing::TestGame& game_;
  std::int64_t lastFrame_;
  std::chrono::steady_clock::time_point deadline_ =
      std::chrono::steady_clock::now() + std::chrono::seconds(20);
};

void tellWindow(Uint8 event) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = event;
  SDL_PushEvent(&e);
}

struct AwayCase {
  const char* name;
  Uint8 away, back;
  bool endsAway;  // the run ends while nobody sees it
};
// The case by its name in the test's log, not by its bytes.
void PrintTo(const AwayCase& c, std::ostream* os) {
  *os << c.name;
}

class UnseenWindow : public ::testing::TestWithParam<AwayCase> {};
INSTANTIATE_TEST_SUITE_P(
    SdlWindow, UnseenWindow,
    ::testing::Values(AwayCase{"Minimised", SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED, false},
                      AwayCase{"Hidden", SDL_WINDOWEVENT_HIDDEN, SDL_WINDOWEVENT_SHOWN, false},
                      AwayCase{"MinimisedToTheEnd", SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED,
                               true}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_P(UnseenWindow, RunsItsFramesButDrawsAndShowsNothing) {
  const AwayCase& c = GetParam();
  SdlWindow window(testing::shippedCatalogue(), DELVE_ASSET_DIR);
  testing::TestGame game;
  // Past the start-up cover, into the fights, where every frame looks different.
  Autoplayer player;
  game.play(player, 200);
  constexpr std::int64_t kAway = 210, kBack = 240, kEnd = 255;
  WindowedGame client(game, c.endsAway ? kBack : kEnd);
  int drawsAway = -1;
  std::uint64_t presentsAway = 0;
  RecordingCanvas drawnAway;
  client.onFrame = [&](std::int64_t f) {
    // An event told in a frame reaches the window before the next frame.
    if (f == kAway) {
      tellWindow(c.away);
      drawsAway = client.draws + 1;  // this frame is still drawn
    }
    if (f == kAway + 1) {
      EXPECT_EQ(client.draws, drawsAway);
      presentsAway = window.presents();
      drawnAway = window.lastFrame();
    }
    if (f > kAway + 1 && f <= kBack) {
      EXPECT_EQ(client.draws, drawsAway) << "frame " << f << " was drawn unseen";
      EXPECT_EQ(window.presents(), presentsAway) << "frame " << f << " was shown unseen";
    }
    if (f == kBack && !c.endsAway) tellWindow(c.back);
  };
  window.run(client);

  ASSERT_EQ(game.game().lastFrame(), c.endsAway ? kBack : kEnd) << "the frames stopped while unseen";
  EXPECT_GT(presentsAway, 0u);
  RecordingCanvas last;
  game.game().draw(last);
  EXPECT_TRUE(window.lastFrame() == last) << "the run should leave its last frame behind";
  EXPECT_FALSE(drawnAway == last) << "the frames should have changed while unseen";
  if (!c.endsAway) {
    EXPECT_EQ(client.draws, drawsAway + int(kEnd - kBack));
    EXPECT_GT(window.presents(), presentsAway) << "back in view, the window shows its frames again";
  }
}

}  // namespace
}  // namespace delve
