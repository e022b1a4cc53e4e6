#include "ui/answer_looks.h"

#include <cmath>

namespace delve {
namespace {

constexpr double kShakeWidth = 7;   // units to either side at the start
constexpr double kShakePeriod = 4;  // frames of one swing there and back
constexpr int kRerollFlashFrames = 24;

double shake(const Cue* cue, std::int64_t now) {
  if (!cue) return 0;
  const double age = double(now - cue->frame);
  const double left = 1 - age / looks::kShakeFrames;
  return kShakeWidth * left * std::sin(2 * M_PI * age / kShakePeriod + M_PI / 2);
}

}  // namespace

double shakeOf(const GameContext& context, std::string_view control) {
  const std::int64_t now = shownFrame(context);
  const Cue* refused = context.feedback.latest(CueKind::Refused, control, now, looks::kShakeFrames - 1);
  const Cue* failed = context.feedback.latest(CueKind::Failed, control, now, looks::kShakeFrames - 1);
  return shake(!failed || (refused && refused->frame > failed->frame) ? refused : failed, now);
}

double rowShakeOf(const GameContext& context, std::string_view control) {
  const std::int64_t now = shownFrame(context);
  return shake(context.feedback.latest(CueKind::Failed, control, now, looks::kShakeFrames - 1), now);
}

Color lineInkOf(const GameContext& context, std::string_view control, Color normal) {
  const std::int64_t now = shownFrame(context);
  const Cue* refused = context.feedback.latest(CueKind::Refused, control, now, looks::kRedFrames - 1);
  if (!refused) return normal;
  // Two blinks: red, the line's own colour for a moment, red again.
  const std::int64_t age = now - refused->frame;
  return age < 6 || age >= 9 ? looks::kRefused : normal;
}

Color rerolledInkOf(const GameContext& context, std::string_view control, Color normal) {
  const std::int64_t now = shownFrame(context);
  const Cue* rerolled = context.feedback.latest(CueKind::Rerolled, control, now, kRerollFlashFrames - 1);
  if (!rerolled || rerolled->value != 0) return normal;  // a grade-up leaves the lines as they were
  return (now - rerolled->frame) % 8 < 5 ? looks::kGold : normal;
}

}  // namespace delve
