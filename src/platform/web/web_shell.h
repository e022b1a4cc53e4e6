// The page's run of the game: it fetches the catalogue, loads every picture, font and sound once,
// then runs the client's frames at 30 a second from requestAnimationFrame. The pointer is the finger,
// Escape the back key and the A key the A key; the page being hidden or closed is the program going
// to the background or ending, and keeps the player's progress first.
#pragma once

#include <functional>
#include <memory>

#include "platform/platform.h"
#include "platform/shell.h"

namespace delve {

// Makes the client once the page's backends are ready: the page's sound, storage and browser, no
// adverts, never signed in.
using WebClientMaker = std::function<std::unique_ptr<ShellClient>(Platform platform)>;

// Starts the page and returns at once: the page calls back as the assets come in and as the
// display refreshes. The client is made once everything is loaded.
void runInPage(WebClientMaker makeClient);

}  // namespace delve
