// The page's run of the game: it fetches the catalogue, loads every picture, font and sound once,
// then runs the client's frames at 30 a second from requestAnimationFrame. The pointer is the finger,
// Escape the back key and the A key the A key; the page being hidden or closed is the program going
// to the background or ending, and keeps the player's progress first. Beside the canvas the player
// takes the save away as a file, brings one in, and asks for full screen.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/platform.h"
#include "platform/shell.h"
#include "platform/storage.h"

namespace delve {

// Makes the client once the page's backends are ready: the page's sound, storage and browser, no
// adverts, never signed in.
using WebClientMaker = std::function<std::unique_ptr<ShellClient>(Platform platform)>;

// A file for the browser to download.
struct SaveDownload {
  std::string name;
  Bytes bytes;
};

// What the save controls do with the page's storage, by the game's rules: the page itself knows
// nothing of what a save holds. Each says what came of it in `notice`, a message for the player.
class SaveRules {
 public:
  virtual ~SaveRules() = default;
  // The save as the player takes it away; nothing, and a notice saying why, when there is none.
  virtual std::optional<SaveDownload> exportSave(Storage& storage, std::string& notice) = 0;
  // Whether a file of this many bytes may be a save at all, before it is read.
  virtual bool mayBeSave(double bytes, std::string& notice) = 0;
  // Installs the file as the save when it is one the game loads; true when it was installed.
  virtual bool importSave(Storage& storage, const Bytes& file, std::string& notice) = 0;
};

// Starts the page and returns at once: the page calls back as the assets come in and as the
// display refreshes. The client is made once everything is loaded, and made again from a save that
// the player brings in. The page's footer shows `version`.
void runInPage(WebClientMaker makeClient, SaveRules& rules, const std::string& version);

}  // namespace delve
