// The balance report of played strategies: one CSV each, the gnuplot charts, and report.md with
// the charts, the milestones table and what the numbers say about pacing.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "balance/balance_run.h"

namespace delve {

// A point of progress whose time the report gives: a deepest floor, or a building's first purchase.
struct Milestone {
  std::string name;
  double floor = 0;  // reached when the deepest floor is at least this
  int building = 0;  // row 1..9: reached when one is owned
};

// Floors 100, 300 and 1000, then the first of each building.
std::vector<Milestone> milestones();
// The minute of the first sample that shows the milestone reached, if any does.
std::optional<std::int64_t> reachedAt(const BalanceRun& run, const Milestone& milestone);

// Header, then one line per sample.
std::string csvText(const BalanceRun& run);
inline constexpr const char* kCsvHeader =
    "minute,floor,deepest,miles,income,crystals,weapon_level,buildings,building1,building2,building3,"
    "building4,building5,building6,building7,building8,building9,rebirths";

// Game time of a minute count as "h:mm".
std::string clockText(std::int64_t minute);

struct ReportInfo {
  std::uint64_t seed = 1;
  std::int64_t minutes = 0;
  double seconds = 0;  // wall-clock time of the whole run
  int jobs = 1;        // strategies played at once
  bool plots = true;   // the charts were made
  std::string notes;   // a reader's paragraph on this run, in Markdown; may be empty
};

// The names of the charts, without the folder.
inline constexpr const char* kPlotFiles[] = {"floor.png", "miles.png", "milestones.png", "crystals.png"};

// Writes <strategy>.csv for each run, milestones.dat and plots.gp (the charts' data and script)
// into the folder, which must exist. Throws std::runtime_error when a file cannot be written.
void writeData(const std::string& folder, std::span<const BalanceRun> runs, std::int64_t minutes);
// Runs gnuplot on plots.gp in the folder; the error when it fails or is missing, else empty.
std::string makePlots(const std::string& folder);
bool gnuplotAvailable();
// Writes report.md into the folder.
void writeReport(const std::string& folder, std::span<const BalanceRun> runs, const ReportInfo& info);

}  // namespace delve
