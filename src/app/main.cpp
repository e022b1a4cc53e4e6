// Delve: parses the command line, picks the backends and runs.
#include <cstdio>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/runner.h"
#include "core/version.h"

// Turns the arguments after the program name into options, answers help or version on stdout with
// code 0, and otherwise returns runGame's result. Help wins when both are set.
int main(int argc, char** argv) {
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
    // runGame rethrows a UsageError, so a missing script file also ends here with code 2.
    std::fprintf(stderr, "delve: %s\n", e.what());
    return 2;
  }
}
