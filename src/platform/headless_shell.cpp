/*
 * Steps the client until it finishes, then draws once, even after zero frames.
 */
#include "platform/headless_shell.h"

namespace delve {

void HeadlessShell::run(ShellClient& client) {
  while (!client.finished()) client.frame();
  client.draw(lastFrame_);
}

}  // namespace delve
