// Floating numbers: `damage_` for the automatic hits and `userdamage_` for taps. They rise from the
// hit point and fade; they keep no copy of the damage but read wp1 each time they draw, so a number
// still on screen when the next swing rolls shows the new value.
#pragma once

#include <string>

#include "core/game_object.h"
#include "core/kinds.h"

namespace delve {

enum class FloatingKind { Swing, Tap };

struct FloatingRow {
  std::string_view kind;
  double fade;  // opacity lost per frame
  double rise;  // units upward per frame
};
inline constexpr FloatingRow kFloatingRows[] = {
    {.kind = kinds::damage_, .fade = 0.05, .rise = 3},
    {.kind = kinds::userdamage_, .fade = 0.2, .rise = 3},
};

class FloatingNumber : public GameObject {
 public:
  FloatingNumber(GameContext& c, FloatingKind k) : GameObject(c, kFloatingRows[int(k)].kind), type(k) {}
  void onCreate() override;
  void onStep() override;
  void onDraw(Canvas& canvas) override;

  const FloatingKind type;
  double bright1 = 1;

 private:
  double shownValue_ = 0;
  std::string text_;
};

// Creates a number of the kind at the monster's hit point.
void createFloatingNumber(GameContext& context, FloatingKind kind);

}  // namespace delve
