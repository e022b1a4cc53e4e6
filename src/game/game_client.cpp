/*
 * Runs each frame between its companions' hooks and decides when the run is over.
 */
#include "game/game_client.h"

#include "game/dump.h"

namespace delve {

void GameClient::frame() {
  for (Companion* c : companions_) c->beforeFrame(game_);
  game_.frame();
  for (Companion* c : companions_) c->afterFrame(game_);
}

bool GameClient::finished() const {
  // With a limit of 3, frame 2 is the last: 2 + 1 >= 3.
  return game_.platform().system.quitRequested() || (frameLimit_ && game_.lastFrame() + 1 >= *frameLimit_);
}

std::string GameClient::report(const RecordingCanvas& lastFrame) {
  return dumpState(game_, lastFrame).dump(2);
}

}  // namespace delve
