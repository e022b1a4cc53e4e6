// Something that goes along with the game's frames as a shell runs them: it feeds input before a
// frame (the input script, the player robot) or looks at the game after one (the balance tool's
// samples).
#pragma once

namespace delve {

class Game;

class Companion {
 public:
  virtual ~Companion() = default;
  virtual void beforeFrame(Game& /*game*/) {}
  virtual void afterFrame(Game& /*game*/) {}
};

}  // namespace delve
