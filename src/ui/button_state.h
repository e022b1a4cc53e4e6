// Whether a release on a purchase or action button would act now, and if not, why. The button's
// face shows it every frame under a dimmed overlay with a mark; the picture itself never changes,
// and a dimmed button still takes the press and answers with its refusal.
#pragma once

#include <string_view>

#include "platform/canvas.h"

namespace delve {

enum class Readiness {
  Ready,
  Unaffordable,  // too few miles, crystals or pieces
  AtCap,         // at the top: "MAX"
  Taken,         // a one-time reward already taken: "완료"
  Locked,        // the floor is not deep enough, or the row is locked: a small lock
  CoolingDown,   // seconds to wait, shown on the button
  Busy,          // something else runs first (a mine visit)
};

struct ButtonState {
  Readiness readiness = Readiness::Ready;
  double seconds = 0;  // CoolingDown: whole seconds left
  bool dimmed() const { return readiness != Readiness::Ready; }
  friend bool operator==(const ButtonState&, const ButtonState&) = default;
};

inline constexpr ButtonState kReady{};
inline constexpr ButtonState unaffordable{Readiness::Unaffordable};

// One kind of button face and the overlay that dims it, of the same size and shape.
struct ButtonFace {
  std::string_view picture, dimmed;
};
// clang-format off
inline constexpr ButtonFace kButtonFaces[] = {
    {.picture = "sellbtn", .dimmed = "button_dim"},
    {.picture = "buybtn", .dimmed = "button_dim"},
    {.picture = "upgradebtn", .dimmed = "button_dim"},
    {.picture = "rewardbtn", .dimmed = "button_dim"},
    {.picture = "evolvebtn", .dimmed = "button_dim"},
    {.picture = "optbtn", .dimmed = "button_dim_narrow"},
    {.picture = "mine1_", .dimmed = "key_dim"},
    {.picture = "mine2_", .dimmed = "key_dim"},
};
// clang-format on

// The overlay of a face picture, or empty for a face that is never dimmed.
std::string_view dimmedFace(std::string_view picture);

// Draws the state over the face `picture` drawn with its top left at (x, y): nothing while ready,
// else the dimmed overlay and the state's mark in the face's middle.
void drawButtonState(Canvas& canvas, const ButtonState& state, std::string_view picture, double x, double y,
                     double width, double height);

}  // namespace delve
