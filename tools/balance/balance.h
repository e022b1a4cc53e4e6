// The balance report program: its command line, and the run of every strategy, several at once,
// into one folder of CSV files, charts and report.md.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "robot/strategy.h"

namespace delve {

struct BalanceOptions {
  bool help = false;
  std::int64_t minutes = 600;
  std::uint64_t seed = 1;
  std::string outFolder = "balance";
  std::vector<const Strategy*> strategies;  // all, when not named
  int jobs = 0;                             // 0: as many as the machine has cores, at most one per strategy
  std::optional<std::string> notesFile;
  std::optional<std::string> assetDir;
};

// Throws UsageError naming the bad argument.
BalanceOptions parseBalanceCommandLine(const std::vector<std::string>& args);
std::string balanceUsageText();
// Exit code: 0 done, 1 failure (with a message on stderr).
int runBalance(const BalanceOptions& options);

}  // namespace delve
