// Delve in a web page: the same game on the page's backends (no adverts, not signed in).
#include <memory>

#include "game/game_client.h"
#include "platform/web/web_shell.h"

int main() {
  delve::runInPage([](delve::Platform platform) { return std::make_unique<delve::GameClient>(platform); });
}
