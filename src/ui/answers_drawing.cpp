/*
 * Turns the cues in context.feedback into pictures and text for the frame being shown. The draw
 * functions pick their cues by kind, control or panel, and work out movement and opacity from a
 * cue's age, so no animation state is kept here between frames. Rising texts share one path:
 * risingText chooses the words, risingColour the ink, and drawRising the motion and the clipping.
 * The tap hint has no cue: a flag in the feedback and the fight's state switch it on, and the
 * frame number moves it.
 */
#include "ui/answers_drawing.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "core/number_text.h"
#include "core/text_tables.h"
#include "ui/answer_looks.h"
#include "ui/panels.h"

namespace delve {
namespace {

constexpr double kRowHeight = 150;
constexpr std::int64_t kBannerFrames = 100, kNoticeFrames = 80, kSparkleLife = 12;
// The sparkle goes out frame by frame (the count of its frames); a lit row's glow in steps.
constexpr std::int64_t kSparkleFrames = 4, kRowGlowSteps = 4;
constexpr double kBannerX = 360, kBannerY = 250;
constexpr double kNoticeX = 360, kNoticeY = 1090;
// The ore tiers' colours, as their pictures show them; slot 0 is the crystals'.
constexpr std::array<Color, 9> kLootColours = {{looks::kCrystal,
                                                {240, 150, 90},
                                                {215, 225, 235},
                                                {255, 214, 80},
                                                {110, 230, 140},
                                                {110, 170, 255},
                                                {255, 110, 120},
                                                {210, 130, 255},
                                                {200, 250, 255}}};

std::string risingText(const Cue& c) {
  switch (c.kind) {
    case CueKind::Bought:
      // Count stands for a purchase with nothing to say; the empty string makes drawRising return
      // before it draws.
      return c.says == texts::Say::Count ? std::string() : say(c.says, c.value);
    case CueKind::Sold:
      // A sale takes only the leading part of the Gain text and writes its number with amountText,
      // the way the HUD writes the money.
      return std::string(texts::kFeedbackTexts[static_cast<int>(texts::Say::Gain)].before) +
             amountText(c.value);
    case CueKind::Mined:
    case CueKind::PickedUp:
      return say(texts::Say::Gain, c.value);
    case CueKind::Rerolled:
      // A value of 0 means that the reroll only drew the lines again; those flash through
      // rerolledInkOf instead, and nothing rises.
      return c.value > 0 ? say(texts::Say::AccessoryGrade, c.value) : std::string();
    default:
      return {};
  }
}

Color risingColour(const Cue& c) {
  switch (c.kind) {
    case CueKind::Sold:
      return looks::kMiles;
    case CueKind::Mined:
      return looks::kCrystal;
    case CueKind::PickedUp:
      // The clamp keeps the index inside the nine colours whatever detail the cue carries.
      return kLootColours[static_cast<std::size_t>(std::clamp(c.detail, 0, 8))];
    default:
      return looks::kGold;
  }
}

// A cue's text climbs from (x, y), eases to a stop and fades in its last third. What rises in the
// panel region stays in it, behind the HUD strip.
void drawRising(Canvas& canvas, const Cue& c, double x, double y, std::int64_t age) {
  const std::string text = risingText(c);
  if (text.empty()) return;
  const double t = double(age) / looks::kRiseFrames;
  // Quadratic ease-out: at age 12 of 24, t is 0.5 and the text has already climbed 36 of its 48
  // units.
  const double climb = looks::kRiseHeight * (1 - (1 - t) * (1 - t));
  // Stays at 1 until t passes 2/3 (age 16), then falls: at age 20 it is 0.5.
  const double opacity = std::clamp(3 * (1 - t), 0.0, 1.0);
  // Decided by where the text starts, not by where it has climbed to, so a text that leaves the
  // region's top is cut off there.
  const bool inPanels = y >= kPanelRegion.y;
  if (inPanels) canvas.clip(kPanelRegion);
  canvas.text("font4", text, std::round(x), std::round(y - climb), Align::Center, risingColour(c), opacity);
  // The clip is lifted again, or it would also cut whatever is drawn next on this canvas.
  if (inPanels) canvas.clip(std::nullopt);
}

// Fades in over its first frames and out over its last ones.
double inAndOut(std::int64_t age, std::int64_t life, double in, double out) {
  // The + 1 makes the first frame visible already. With a life of 100, 8 frames in and 20 out, age
  // 0 gives 1/8, ages 7 to 80 give 1 and age 99 gives 1/20.
  return std::clamp(std::min(double(age + 1) / in, double(life - age) / out), 0.0, 1.0);
}

void drawBanner(Canvas& canvas, const Cue& c, std::int64_t age) {
  const double shown = inAndOut(age, kBannerFrames, 8, 20);
  canvas.sprite("banner_board", 0, kBannerX, kBannerY, 0, shown);
  canvas.text("font3", say(texts::Say::Reborn), kBannerX, kBannerY - 50, Align::Center, looks::kGold, shown);
  canvas.text("font4", say(texts::Say::RebirthBonus, c.value), kBannerX, kBannerY + 6, Align::Center,
              colors::kWhite, shown);
}

// A finger that taps at the monster, and the word for it, while the fight waits for a first tap.
void drawTapHint(const GameContext& context, Canvas& canvas) {
  const Wp1& w = context.wp1;
  if (!context.feedback.tapHint || w.movement != 0 || w.monsterhp <= 0 || w.onpopup != 0 || w.menuup != 0)
    return;
  // A tap every 0.8 s, moved every third frame: the window draws again only what changed.
  const double phase = std::floor(std::fmod(double(shownFrame(context)), 24) / 3) * 3 / 24;
  // The phase runs from 0 to 0.875 in eight steps, so this goes from 0 up to 1 and back; at 1 the
  // finger stands 12 units higher and the word is at full opacity.
  const double press = std::sin(phase * M_PI);
  const double middle = (w.damagey + 449) / 2;
  canvas.sprite("hint_finger", 0, w.damagex + 6, middle + 14 - 12 * press, 0, 1);
  canvas.text("font4", say(texts::Say::TapHint), w.damagex + 70, 452, Align::Center, looks::kGold,
              0.75 + 0.25 * press);
}

}  // namespace

void drawRisingFrom(const GameContext& context, Canvas& canvas, std::string_view control, double x,
                    double top) {
  context.feedback.forEach(shownFrame(context), looks::kRiseFrames - 1, [&](const Cue& c, std::int64_t age) {
    if (c.at.control == control) drawRising(canvas, c, x, top, age);
  });
}

void drawLitRows(const GameContext& context, Canvas& canvas, int panel, double panelY) {
  context.feedback.forEach(shownFrame(context), looks::kFlashFrames - 1, [&](const Cue& c, std::int64_t age) {
    if (c.kind != CueKind::Bought || c.at.panel != panel) return;
    // The cue's y is relative to the panel and is rounded down to its row: 340 gives 300, the top
    // of the third row.
    const double top = panelY + std::floor(c.at.y / kRowHeight) * kRowHeight;
    canvas.sprite("row_glow", 0, 0, top, 0, looks::fadingStep(age, kRowGlowSteps, looks::kFlashFrames));
  });
}

void drawMineAnswers(const GameContext& context, Canvas& canvas) {
  context.feedback.forEach(shownFrame(context), looks::kRiseFrames - 1, [&](const Cue& c, std::int64_t age) {
    if (c.kind != CueKind::Mined) return;
    // Three frames for each picture: ages 0 to 2 show picture 0, ages 9 to 11 picture 3. Without
    // this limit the index would run past the last picture while the text is still rising.
    if (age < kSparkleLife)
      canvas.sprite("sparkle", int(age * kSparkleFrames / kSparkleLife), c.at.x, c.at.y);
    drawRising(canvas, c, c.at.x, c.at.y, age);
  });
}

void drawSceneAnswers(const GameContext& context, Canvas& canvas) {
  context.feedback.forEach(shownFrame(context), kBannerFrames - 1, [&](const Cue& c, std::int64_t age) {
    if (c.kind == CueKind::Reborn) drawBanner(canvas, c, age);
    // This walk reaches back as far as the long-lived banner needs, so pickups need their own,
    // shorter limit.
    if (c.kind == CueKind::PickedUp && age < looks::kRiseFrames) drawRising(canvas, c, c.at.x, c.at.y, age);
  });
  drawTapHint(context, canvas);
}

void drawNotices(const GameContext& context, Canvas& canvas) {
  const std::int64_t now = shownFrame(context);
  // Only the latest cue counts, so pressing the button again starts the notice afresh instead of
  // stacking a second one.
  const Cue* notice = context.feedback.latest(CueKind::Unavailable, now, kNoticeFrames - 1);
  if (!notice) return;
  const double shown = inAndOut(now - notice->frame, kNoticeFrames, 4, 16);
  canvas.sprite("notice_board", 0, kNoticeX, kNoticeY, 0, shown);
  canvas.text("font1", say(texts::Say::NoLeaderboards), kNoticeX, kNoticeY - 14, Align::Center, looks::kCream,
              shown, 560);
}

}  // namespace delve
