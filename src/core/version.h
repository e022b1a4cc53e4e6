// The build's version: the game's version number and the commit it was built from, as
// `delve --version` prints it and the page's footer shows it.
#pragma once

namespace delve {

// "Delve 0.1 (commit 0123456789ab)"
const char* versionText();

}  // namespace delve
