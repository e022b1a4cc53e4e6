// The player robot of headless runs: it looks at the screen as a player does (what is shown, where
// the live controls stand) and acts only with a finger, through the real input path: presses,
// moves and releases at screen positions. What it wants comes from a table of errands, each a small
// goal with a priority; a finger gesture, once begun, is played to its end before anything else.
#pragma once

#include <cstdint>
#include <deque>
#include <initializer_list>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "game/companion.h"
#include "game/input.h"
#include "platform/canvas.h"
#include "platform/object.h"
#include "robot/notes.h"
#include "robot/strategy.h"

namespace delve {

class Game;

// One step of a finger: where it goes and what it does there, in the frame it is due.
struct FingerStep : Input {
  int wait = 0;  // frames after the previous step
};

class Autoplayer;

// While the menu board or a popup is up nothing beneath it can be pressed.
bool screenOpen(Game& game);

// A goal of the player. `act` looks at the game and, when the errand wants something now, plans
// the gestures of its next step and returns true; the player then plays them.
struct Errand {
  std::string_view name;
  int priority;  // the higher first
  bool (*act)(Autoplayer& player, Game& game);
};

// Every errand the player knows, by name.
std::span<const Errand> allErrands();

class Autoplayer : public Companion {
 public:
  // A player with every errand, playing by the strategy.
  explicit Autoplayer(const Strategy& strategy = defaultStrategy());
  // A player of the default strategy with only the named errands: a test of one errand.
  explicit Autoplayer(std::initializer_list<std::string_view> errands);

  const Strategy& strategy() const { return strategy_; }
  // Called before each frame; gives the game this frame's touches.
  void beforeFrame(Game& game) override;

  // How many frames the player has seen: errands keep their own pace with it.
  std::int64_t frames() const { return frames_; }
  // A number the player keeps in mind under a name (what it last did, and when): 0 until set.
  double& memory(std::string_view name);

  // Gestures an errand plans: a still tap (press, then release on the next frame), and a drag from
  // one point to another in even steps, resting before it lifts so that nothing flings.
  void tap(double x, double y);
  void drag(double x0, double y0, double x1, double y1, int steps);
  // The middle of the visible part of a live control of this kind, if one stands on the screen.
  static std::optional<Rect> controlArea(Game& game, std::string_view kind);
  // Taps a live control where it shows; false when none shows.
  bool tapControl(Game& game, std::string_view kind);
  // A gesture is under way: another finger must wait for it to end.
  bool busy() const { return !gesture_.empty(); }

  // The tab that an errand left for its own panel, to go back to once it is done there (0: none).
  int tabToReturnTo = 0;

 private:
  std::int64_t frames_ = 0;
  std::deque<FingerStep> gesture_;
  int waited_ = 0;
  Notes memory_;
  std::vector<const Errand*> errands_;  // the highest priority first
  const Strategy& strategy_;
};

}  // namespace delve
