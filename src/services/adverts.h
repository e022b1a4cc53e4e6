// The banner, the full-screen adverts on their schedule and the sign-in.
#pragma once

#include "core/game_context.h"

namespace delve {

// The first step of the end of start-up: the banner, on Android only.
void setUpBanner(GameContext& context);
// The last step of the end of start-up: the first interstitial load and its timer.
void setUpInterstitial(GameContext& context);
// wp1's interstitial timer.
void runInterstitialTimer(GameContext& context);
// The last step of wp1's start-up: asks for the sign-in when signed out.
void signIn(GameContext& context);

}  // namespace delve
