#include "ui/hud.h"

#include "core/number_text.h"
#include "core/potions.h"

namespace delve {

void drawHud(GameContext& context, Canvas& canvas) {
  const Wp1& wp1 = context.wp1;
  // The coin and the crystal mark the two slots of the HUD strip, left of their amounts.
  canvas.sprite("money_icon", 0, 20, 497);
  canvas.sprite("crystal_icon", 0, 510, 497);
  canvas.text("font4", num(wp1.crystal) + "개", 552, 503, Align::Left, colors::kWhite);
  canvas.text("font4", "지하 " + num(wp1.stage) + "층", 360, 120, Align::Center, colors::kBlack);
  for (int k = 1; k <= kPotionCount; ++k)
    if (wp1.potiontime[k] > 0)
      canvas.sprite(kPotions[k].barPicture, 0, kPotions[k].barX, kPotionBarY, 0, 1,
                    {std::nullopt, wp1.potiontime[k] / 37.5});
  canvas.text("font4", amountText(wp1.money), 62, 503, Align::Left, colors::kWhite, 1, kMoneyTextWidth);
}

}  // namespace delve
