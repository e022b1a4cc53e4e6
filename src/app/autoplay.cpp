#include "app/autoplay.h"

#include "app/game.h"

namespace delve {
namespace {
// A spot of the battle area away from the menu and save buttons.
constexpr double kTapX = 300, kTapY = 260;
// About four taps a second.
constexpr int kTapPeriod = 8;
// The middle of the market's sell-all button, pressed about every 20 seconds.
constexpr double kSellAllX = 611, kSellAllY = 599;
constexpr int kSellPeriod = 600;
}  // namespace

void Autoplayer::beforeFrame(Game& game) {
  ++frames_;
  const Wp1& wp1 = game.wp1();
  if (lift_) {
    game.release(lift_->x, lift_->y);
    lift_.reset();
    return;
  }
  auto touch = [&](double x, double y) {
    game.press(x, y);
    lift_ = Touch{x, y};
  };
  // The menu board would lie over the button.
  const bool marketOpen = game.func().roomnumber == 1 && wp1.onpopup == 0 && wp1.menuup == 0;
  const bool fighting = wp1.movement == 0 && wp1.onpopup == 0 && wp1.menuup == 0;
  if (marketOpen && frames_ % kSellPeriod == 0)
    touch(kSellAllX, kSellAllY);
  else if (fighting && frames_ % kTapPeriod == 0)
    touch(kTapX, kTapY);
}

}  // namespace delve
