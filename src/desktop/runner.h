// Runs the game from the command line's options: in a window or headless.
#pragma once

#include "desktop/command_line.h"

namespace delve {

// Exit code: 0 done, 1 runtime failure (with a message on stderr).
int runGame(const Options& options);

}  // namespace delve
