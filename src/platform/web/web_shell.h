// The page's run of the game: it fetches the catalogue, loads every picture, font and sound once,
// then runs the client's frames at 30 a second from requestAnimationFrame. The pointer is the finger,
// Escape the back key and the A key the A key; the page being hidden or closed is the program going
// to the background or ending, and keeps the player's progress first.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/audio.h"
#include "platform/catalogue.h"
#include "platform/recording_canvas.h"
#include "platform/services.h"
#include "platform/shell.h"
#include "platform/storage.h"

namespace delve {

class WebClient : public ShellClient {
 public:
  // How the game stands, as JSON text: what tests read through the page's debug hook.
  virtual std::string debugState(const RecordingCanvas& lastFrame) = 0;
};

// The page's backends, ready once the catalogue and the assets are in.
struct WebBackends {
  const Catalogue& catalogue;
  Audio& audio;
  Storage& storage;
  Browser& browser;
};

using WebClientMaker = std::function<std::unique_ptr<WebClient>(const WebBackends&)>;

// Starts the page and returns at once: the page calls back as the assets come in and as the
// display refreshes. The client is made once everything is loaded.
void runInPage(WebClientMaker makeClient);

}  // namespace delve
