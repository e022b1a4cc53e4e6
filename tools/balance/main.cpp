// delve_balance: plays every strategy of the player robot for hours of game time and writes the
// balance report.
#include <cstdio>
#include <string>
#include <vector>

#include "balance/balance.h"
#include "desktop/command_line.h"

int main(int argc, char** argv) {
  try {
    const delve::BalanceOptions options =
        delve::parseBalanceCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    if (options.help) {
      std::fputs(delve::balanceUsageText().c_str(), stdout);
      return 0;
    }
    return delve::runBalance(options);
  } catch (const delve::UsageError& e) {
    std::fprintf(stderr, "delve_balance: %s\n", e.what());
    return 2;
  }
}
