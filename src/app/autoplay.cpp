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
  if (sellFingerDown_) {
    game.release(kSellAllX, kSellAllY);
    sellFingerDown_ = false;
    return;
  }
  // The menu board would lie over the button.
  const bool marketOpen = game.func().roomnumber == 1 && wp1.onpopup == 0 && wp1.menuup == 0;
  if (!fingerDown_ && marketOpen && frames_ % kSellPeriod == 0) {
    game.press(kSellAllX, kSellAllY);
    sellFingerDown_ = true;
    return;
  }
  if (fingerDown_) {
    game.release(kTapX, kTapY);
    fingerDown_ = false;
    return;
  }
  const bool fighting = wp1.movement == 0 && wp1.onpopup == 0 && wp1.menuup == 0;
  if (fighting && frames_ % kTapPeriod == 0) {
    game.press(kTapX, kTapY);
    fingerDown_ = true;
  }
}

}  // namespace delve
