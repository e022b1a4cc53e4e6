#include "ui/hud.h"

#include <algorithm>
#include <cmath>

#include "core/clock.h"
#include "core/number_text.h"
#include "core/potions.h"
#include "core/text_tables.h"
#include "ui/answer_looks.h"

namespace delve {
namespace {

constexpr std::int64_t kPulseFrames = 12, kGlowSteps = 4;
// The income counter right after a payment, and the frame of the first.
constexpr double kPaymentCount = 149;
constexpr std::int64_t kFirstPayment = 151;
// The pills' glows stand a little outside the two slots of the HUD strip.
constexpr double kMilesGlowX = 8, kCrystalsGlowX = 498, kGlowY = 491;
constexpr double kPotionSecondsY = kPotionBarY + 50, kPotionTileWidth = 45;

// How long ago a pill's amount last arrived, or -1 when it did not within kPulseFrames.
std::int64_t pulseAge(const GameContext& context, bool (*arrives)(const Cue&)) {
  std::int64_t age = -1;
  context.feedback.forEach(shownFrame(context), kPulseFrames - 1, [&](const Cue& c, std::int64_t a) {
    if (arrives(c)) age = a;
  });
  return age;
}

// The glow's pictures go out frame by frame over the pulse.
void drawPulse(Canvas& canvas, std::string_view picture, double x, std::int64_t age) {
  if (age >= 0) canvas.sprite(picture, 0, x, kGlowY, 0, looks::fadingStep(age, kGlowSteps, kPulseFrames));
}

bool milesArrive(const Cue& c) {
  return c.kind == CueKind::Sold;
}

// The buildings' payment needs no cue: the income counter says how long ago it came (it starts
// again from 149 when it pays; before the first payment it only counts down from the start), and a
// payment of nothing pulses nothing.
std::int64_t paymentAge(const GameContext& context) {
  const double age = kPaymentCount - context.wp1.buildt;
  const bool paid = shownFrame(context) > kFirstPayment - 1 && age >= 0 && age < kPulseFrames;
  return paid && incomePerPayment(context.wp1) > 0 ? std::int64_t(age) : -1;
}

// The younger of two ages, -1 standing for none.
std::int64_t younger(std::int64_t a, std::int64_t b) {
  return a < 0 ? b : b < 0 ? a : std::min(a, b);
}

bool crystalsArrive(const Cue& c) {
  return c.kind == CueKind::Mined || (c.kind == CueKind::PickedUp && c.detail == 0);
}

}  // namespace

void drawHud(GameContext& context, Canvas& canvas) {
  const Wp1& wp1 = context.wp1;
  drawPulse(canvas, "hud_glow_miles", kMilesGlowX,
            younger(pulseAge(context, milesArrive), paymentAge(context)));
  drawPulse(canvas, "hud_glow_crystals", kCrystalsGlowX, pulseAge(context, crystalsArrive));
  // The coin and the crystal mark the two slots of the HUD strip, left of their amounts.
  canvas.sprite("money_icon", 0, 20, 497);
  canvas.sprite("crystal_icon", 0, 510, 497);
  canvas.text("font4", num(wp1.crystal) + "개", 552, 503, Align::Left, colors::kWhite, 1, kCrystalTextWidth);
  canvas.text("font4", "지하 " + num(wp1.stage) + "층", 360, 120, Align::Center, colors::kBlack);
  for (int k = 1; k <= kPotionCount; ++k)
    if (wp1.potiontime[k] > 0) {
      canvas.sprite(kPotions[k].barPicture, 0, kPotions[k].barX, kPotionBarY, 0, 1,
                    {std::nullopt, wp1.potiontime[k] / 37.5});
      canvas.text("font1", say(texts::Say::Seconds, std::ceil(wp1.potiontime[k] / 30)),
                  kPotions[k].barX + kPotionTileWidth / 2, kPotionSecondsY, Align::Center, colors::kWhite, 1,
                  kPotionTileWidth + 10);
    }
  canvas.text("font4", amountText(wp1.money), 62, 503, Align::Left, colors::kWhite, 1, kMoneyTextWidth);
}

}  // namespace delve
