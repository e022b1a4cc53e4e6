#include "ui/button_state.h"

#include "core/number_text.h"
#include "core/text_tables.h"
#include "ui/answer_looks.h"

namespace delve {
namespace {

// The middle of a button's face lies a little above the picture's: its shadow is at the bottom.
constexpr double kFaceMiddle = 0.47;
// The marks are written in the HUD's outlined font; its line is about this tall.
constexpr double kMarkLine = 32;

}  // namespace

std::string_view dimmedFace(std::string_view picture) {
  for (const ButtonFace& face : kButtonFaces)
    if (face.picture == picture) return face.dimmed;
  return {};
}

void drawButtonState(Canvas& canvas, const ButtonState& state, std::string_view picture, double x, double y,
                     double width, double height) {
  if (!state.dimmed()) return;
  const std::string_view overlay = dimmedFace(picture);
  if (!overlay.empty()) canvas.sprite(overlay, 0, x, y);
  const double cx = x + width / 2, cy = y + height * kFaceMiddle;
  auto mark = [&](const std::string& text, Color colour) {
    canvas.text("font4", text, cx, cy - kMarkLine / 2, Align::Center, colour, 1, width - 12);
  };
  switch (state.readiness) {
    case Readiness::AtCap:
      mark(say(texts::Say::AtCap), looks::kGold);
      break;
    case Readiness::Taken:
      mark(say(texts::Say::Taken), looks::kCream);
      break;
    case Readiness::CoolingDown:
      mark(say(texts::Say::Seconds, state.seconds), colors::kWhite);
      break;
    case Readiness::Locked:
      canvas.sprite("state_lock", 0, cx, cy);
      break;
    case Readiness::Ready:
    case Readiness::Unaffordable:
    case Readiness::Busy:
      break;
  }
}

}  // namespace delve
