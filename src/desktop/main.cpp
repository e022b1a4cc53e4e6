// Delve: parses the command line, picks the backends and runs.
#include <csignal>
#include <cstdio>
#include <string>
#include <vector>

#include "core/version.h"
#include "desktop/command_line.h"
#include "desktop/runner.h"

int main(int argc, char** argv) {
  // Past a file-size limit a write fails with EFBIG and is reported like any failed save, instead
  // of the signal ending the game without a word.
  std::signal(SIGXFSZ, SIG_IGN);
  try {
    delve::Options options = delve::parseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    if (options.help) {
      std::fputs(delve::usageText().c_str(), stdout);
      return 0;
    }
    if (options.version) {
      std::printf("%s\n", delve::versionText());
      return 0;
    }
    return delve::runGame(options);
  } catch (const delve::UsageError& e) {
    std::fprintf(stderr, "delve: %s\n", e.what());
    return 2;
  }
}
