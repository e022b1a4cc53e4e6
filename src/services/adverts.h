// The banner and the full-screen adverts on their schedule.
#pragma once

#include "core/game_context.h"

namespace delve {

// Steps of the end of start-up.
void setUpBanner(GameContext& context, std::string& bannerId);
void setUpInterstitial(GameContext& context, Object& wp1Object);
// Timer 1 of wp1.
void runInterstitialTimer(GameContext& context, Object& wp1Object);
// Posts both scores when signed in (every floor change).
void postScores(GameContext& context);

}  // namespace delve
