/*
 * Runs the interstitial as a loop on one wp1 timer: each firing shows the advert if it is ready,
 * sets the next wait and requests a load again. setUpInterstitial makes the first request and
 * starts the loop.
 */
#include "services/adverts.h"

#include "settings.h"

namespace delve {
namespace {

void requestInterstitial(Ads& ads) {
  ads.initialise(settings::kInterstitialAdUnit);
  if (ads.networkConnected()) ads.loadInterstitial();
}

}  // namespace

void setUpBanner(GameContext& context) {
  Ads& ads = context.platform.ads;
  if (!ads.isAndroid()) return;
  const std::string bannerId = settings::kBannerAdUnit;
  ads.initialise(bannerId);
  ads.addBanner(bannerId, 1);
  ads.moveBanner((ads.displayWidth() - ads.bannerWidth()) / 2, 0);
}

void setUpInterstitial(GameContext& context) {
  requestInterstitial(context.platform.ads);
  context.state->setTimer(wp1timers::kInterstitial, 10800);
}

void runInterstitialTimer(GameContext& context) {
  Ads& ads = context.platform.ads;
  if (ads.interstitialStatus() == "Ready") {
    ads.showInterstitial();
    // The wait uses the count before it goes up: with ads at 0 it is 6000 frames, with ads at 1 it
    // is 8000.
    context.state->setTimer(wp1timers::kInterstitial, int(6000 + 2000 * context.wp1.ads));
    context.wp1.ads += 1;
  } else {
    context.state->setTimer(wp1timers::kInterstitial, 30);
  }
  requestInterstitial(ads);
}

void signIn(GameContext& context) {
  if (!context.platform.services.signedIn()) context.platform.services.startSignIn();
}

}  // namespace delve
