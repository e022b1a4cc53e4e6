/*
 * Runs the mine visits: a key starts one, taps on the picture earn crystals while it lasts, and a
 * timer ends it. wp1.mine1start is the flag shared by both keys and the picture: 1 during a visit,
 * 0 otherwise. Each key has its own cooldown field, so one key can wait while the other is ready.
 * mineKeyState and useMineKey make the same checks in the same order (owned, cooled down, no visit
 * running) and must be changed together.
 */
#include "economy/mines.h"

#include <algorithm>
#include <cmath>

#include "core/depths.h"
#include "core/number_text.h"
#include "core/sounds.h"
#include "core/text_tables.h"
#include "ui/answer_looks.h"
#include "ui/answers_drawing.h"
#include "ui/input_rules.h"
#include "ui/popup.h"

namespace delve {
namespace {

constexpr double kTitleX = 145, kLineX = 155;
constexpr double kTitleDown = 21, kStatusDown = 54, kCaptionDown = 84;
constexpr double kIconX = 80, kIconDown = 75;
// A tap's crystals rise from just above the finger.
constexpr double kOverFinger = 40;
// The seconds left of a visit, at the picture's top right.
constexpr double kVisitSecondsX = 700, kVisitSecondsDown = 10;

}  // namespace

bool ownsKey(const Wp1& wp1, const MineKeyRow& row) {
  // A key without a bought field is owned from the start; the null test must come first, since the
  // field is read through that pointer.
  return !row.bought || wp1.*row.bought == 1;
}

std::string mineKeyStatus(const Wp1& wp1, const MineKeyRow& row) {
  if (!ownsKey(wp1, row)) return "국산 열쇠 추가 1억마일";
  const double cool = wp1.*row.cool;
  // Cooldowns count in frames, 30 to the second: 36000 reads as 1200 seconds. Rounding up means 31
  // frames read as 2, and the text never says 0 while the key still waits.
  if (cool > 0) return "획득까지 " + num(std::ceil(cool / 30)) + "초";
  return "입장 가능";
}

double crystalsPerTap(double stage) {
  // Floors below 100 give 1 crystal, floor 100 gives 2 and floor 250 gives 3.
  return 1 + std::floor(stage / 100);
}

ButtonState mineKeyState(const GameContext& context, const MineKeyRow& row) {
  const Wp1& w = context.wp1;
  if (!ownsKey(w, row)) return w.money >= kSecondKeyPrice ? kReady : unaffordable;
  const double cool = w.*row.cool;
  // The state also carries the whole seconds left, rounded as in the status line.
  if (cool > 0) return {Readiness::CoolingDown, std::ceil(cool / 30)};
  if (w.mine1start != 0) return {Readiness::Busy};
  return kReady;
}

Answer useMineKey(GameContext& context, const MineKeyRow& row) {
  Wp1& w = context.wp1;
  if (!ownsKey(w, row)) {
    if (w.money >= kSecondKeyPrice) {
      // Bought without a sound or a save; the autosave keeps it, and it cools down first.
      w.*row.bought = 1;
      w.*row.cool = kMineCooldown;
      w.money -= kSecondKeyPrice;
      return Answer::bought(texts::Say::SecondKey);
    }
    refuse(context, Message::kNotEnoughMiles);
    return {};
  }
  double& cool = w.*row.cool;
  if (cool > 0) {
    refuse(context, Message::kNotReadyYet);
    return {};
  }
  if (w.mine1start != 0) {
    context.platform.audio.play(sounds::kCancel);  // one visit at a time
    return {CueKind::Refused};
  }
  // The cooldown is set as the visit starts, not when it ends.
  cool = kMineCooldown;
  w.mine1start = 1;
  // When this timer runs out, endMineVisit clears the flag; until then neither key can start
  // another visit.
  context.state->setTimer(wp1timers::kMineVisitEnd, kMineVisitFrames);
  return {CueKind::Bought};  // the row lights up as the cover lifts
}

void endMineVisit(GameContext& context) {
  // Stops taps from earning and lets either key be used again, once its own cooldown allows.
  context.wp1.mine1start = 0;
}

MineKeyButton::MineKeyButton(GameContext& c, const Panel& p, const MineKeyRow& r)
    : PanelControl(c, r.kind, p, r.x, r.y - p.y), row(r) {}

void MineKeyButton::onCreate() {
  PanelControl::onCreate();
  // A key bought while the panel is open keeps its old picture until the panel opens again.
  sprite = ownsKey(wp1(), row) ? row.picture : row.forSale;
}

void MineKeyButton::onRelease(const Touch& touch) {
  if (listButtonTap(context(), touch)) answer(useMineKey(context(), row));
}

void MinePicture::onCreate() {
  x = kMinePictureX;
  y = kMinePictureY;
  sprite = "mineback_";
  depth = depths::kPanelControls;
}

void MinePicture::onRelease(const Touch& touch) {
  Wp1& w = wp1();
  // Outside a visit a release does nothing at all, without sound or cue.
  if (w.mine1start != 1) return;
  // Uses the stage at the moment of the tap.
  const double earned = crystalsPerTap(w.stage);
  w.crystal += earned;
  play(sounds::kMine);
  cue(context(), {CueKind::Mined, {kinds::mineback, 0, touch.x, touch.y - kOverFinger}, earned});
}

void MinePicture::onDraw(Canvas& canvas) {
  canvas.sprite(sprite, 0, x, y);
  // The cover settles a little above 1 after a visit; beyond 1 it is simply opaque.
  canvas.sprite("minefade_", 0, x, y, 0, std::clamp(wp1().minefade, 0.0, 1.0));
  // Drawn after the cover, like the seconds below, so that the cover does not hide them.
  drawMineAnswers(context(), canvas);
  const std::int64_t ends = context().state->deadline(wp1timers::kMineVisitEnd);
  // A deadline already past would give a negative time, so it is not shown. With 300 frames left
  // the text says 10, and with a single frame left 1.
  if (wp1().mine1start == 1 && ends >= world().frame())
    canvas.text("font3", say(texts::Say::Seconds, std::ceil(double(ends - world().frame()) / 30)),
                kVisitSecondsX, y + kVisitSecondsDown, Align::Right, colors::kWhite);
}

void createMines(GameContext& context, Panel& panel) {
  for (const MineKeyRow& row : kMineKeys) panel.createControl<MineKeyButton>(context, panel, row);
  panel.createControl<MinePicture>(context);
}

void drawMines(GameContext& context, Canvas& canvas, const Panel&) {
  const Wp1& w = context.wp1;
  for (const MineKeyRow& row : kMineKeys) {
    // The rows stand at fixed heights from the table, so the panel's position is not needed.
    canvas.sprite("row_back", 0, 0, row.top);
    canvas.sprite("keyicon_" + std::to_string(row.number), 0, kIconX, row.top + kIconDown);
    canvas.text("font1", row.title, kTitleX, row.top + kTitleDown, Align::Left, colors::kWhite);
    canvas.text("font0", mineKeyStatus(w, row), kLineX, row.top + kStatusDown, Align::Left,
                lineInkOf(context, row.kind));
    // The first key has no caption, and its null pointer must not be drawn as text.
    if (row.caption)
      canvas.text("font0", row.caption, kLineX, row.top + kCaptionDown, Align::Left, colors::kWhite);
  }
}

}  // namespace delve
