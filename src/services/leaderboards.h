// The two scores on the platform's leaderboards: the deepest floor and the floors cleared.
#pragma once

#include "core/game_context.h"

namespace delve {

// Posts both scores when signed in (every floor change); signed out, nothing.
void postScores(GameContext& context);
// The menu's leaderboard button: signed in, posts both scores and shows the leaderboards; signed
// out, starts the sign-in. Where the system has no game services at all it says so in the log.
void openLeaderboards(GameContext& context);

}  // namespace delve
