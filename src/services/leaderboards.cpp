/*
 * Sends the two scores and opens the platform's leaderboards, checking first that game services
 * exist and then that the player is signed in.
 */
#include "services/leaderboards.h"

#include <ostream>

#include "settings.h"

namespace delve {

void postScores(GameContext& context) {
  GameServices& services = context.platform.services;
  if (!services.signedIn()) return;
  services.postScore(settings::kLeaderboardDeepest, context.wp1.highstage);
  services.postScore(settings::kLeaderboardCleared, context.wp1.plusstage);
}

void openLeaderboards(GameContext& context) {
  GameServices& services = context.platform.services;
  if (!services.available()) {
    *context.log << "delve: leaderboards are not available here\n";
    cue(context, {CueKind::Unavailable});  // and the player sees it too
    return;
  }
  if (!services.signedIn()) {
    // Returns without waiting for the sign-in to end, so showing the leaderboards takes another
    // press.
    services.startSignIn();
    return;
  }
  postScores(context);
  services.showLeaderboards();
}

}  // namespace delve
