#include "services/adverts.h"

#include "settings.h"

namespace delve {

void setUpBanner(GameContext& context, std::string& bannerId) {
  Ads& ads = context.platform.ads;
  bannerId.clear();
  if (!ads.isAndroid()) return;
  bannerId = settings::kBannerAdUnit;
  ads.initialise(bannerId);
  ads.addBanner(bannerId, 1);
  ads.moveBanner((ads.displayWidth() - ads.bannerWidth()) / 2, 0);
}

namespace {
void requestInterstitial(Ads& ads) {
  ads.initialise(settings::kInterstitialAdUnit);
  if (ads.networkConnected()) ads.loadInterstitial();
}
}  // namespace

void setUpInterstitial(GameContext& context, Object& wp1Object) {
  requestInterstitial(context.platform.ads);
  wp1Object.setTimer(1, 10800);
}

void runInterstitialTimer(GameContext& context, Object& wp1Object) {
  Ads& ads = context.platform.ads;
  if (ads.interstitialStatus() == "Ready") {
    ads.showInterstitial();
    wp1Object.setTimer(1, int(6000 + 2000 * context.wp1.ads));
    context.wp1.ads += 1;
  } else {
    wp1Object.setTimer(1, 30);
  }
  requestInterstitial(ads);
}

void postScores(GameContext& context) {
  GameServices& services = context.platform.services;
  if (!services.signedIn()) return;
  services.postScore(settings::kLeaderboardDeepest, context.wp1.highstage);
  services.postScore(settings::kLeaderboardCleared, context.wp1.plusstage);
}

}  // namespace delve
