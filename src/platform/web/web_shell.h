// The page's run of the game: it fetches the catalogue, loads every picture, font and sound once,
// then runs the client's frames at 30 a second from requestAnimationFrame. The pointer is the finger,
// Escape the back key and the A key the A key; the page being hidden or closed is the program going
// to the background or ending, and keeps the player's progress first.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/audio.h"
#include "platform/catalogue.h"
#include "platform/headless/recording_canvas.h"
#include "platform/services.h"
#include "platform/shell.h"
#include "platform/storage.h"

namespace delve {

// A line for the player beside the canvas, after a use of the page's save controls.
struct PageNotice {
  std::string text;
  bool problem = false;
};

// A file for the browser to download.
struct SaveDownload {
  std::string name;
  Bytes bytes;
};

class WebClient : public ShellClient {
 public:
  // How the game stands, as JSON text: what tests read through the page's debug hook.
  virtual std::string debugState(const RecordingCanvas& lastFrame) = 0;
  // The save as the player takes it away, written first so that it holds this moment; nothing, and
  // a notice saying why, when there is none.
  virtual std::optional<SaveDownload> exportSave(PageNotice& notice) = 0;
  // Whether a file of this many bytes may be a save at all, before it is read; a notice says why not.
  virtual bool mayBeSave(double bytes, PageNotice& notice) = 0;
  // Installs a save file that the player brought, when it is one the game loads, and says what came
  // of it. True when it was installed: the game must then start again from it, and this client
  // writes nothing more.
  virtual bool importSave(const Bytes& file, PageNotice& notice) = 0;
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
// display refreshes. The client is made once everything is loaded, and made again when the player
// brings a save in. The page's footer shows `version`.
void runInPage(WebClientMaker makeClient, const std::string& version);

}  // namespace delve
