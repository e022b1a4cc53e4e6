/*
 * Turns finished runs into a folder of CSV files, a gnuplot script with its milestone table,
 * charts and a Markdown report. writeData must come first, because makePlots runs the script it
 * leaves in the folder; writeReport is then told whether that worked. The files refer to each
 * other by bare name and by column number, so csvName, the column order of csvText and the order
 * of milestones() are shared rules: a change to one has to be followed in the script and the
 * tables.
 */
#include "balance/balance_report.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>

#include "core/number_text.h"

namespace delve {
namespace {

constexpr double kFloorMilestones[] = {100, 300, 1000};
// One colour per strategy, in the order of kStrategies; easy to tell apart on white.
constexpr const char* kColours[] = {"#1f77b4", "#2ca02c", "#d62728", "#ff7f0e", "#9467bd", "#8c564b"};
// Buildings pay every 150 frames.
constexpr double kPaymentSeconds = 5;

// Writes the shortest text that reads back as the same double, with a point whatever the locale,
// as CSV and gnuplot need: 100 gives "100" and 0.5 gives "0.5". That form takes at most 24
// characters, so the buffer is large enough.
std::string number(double value) {
  char text[32];
  auto [end, error] = std::to_chars(std::begin(text), std::end(text), value);
  return error == std::errc{} ? std::string(text, end) : "nan";
}

// Makes one shell word of any text. Nothing is special inside single quotes but the quote itself,
// so that one closes the string, adds an escaped quote and opens it again: it's becomes 'it'\''s'.
std::string quoted(const std::string& text) {
  std::string out = "'";
  for (char c : text) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}

// A failed open leaves the stream in a failed state, so the check after writing covers that as
// well. The folder has to exist already.
void writeFile(const std::string& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary);
  out << text;
  if (!out) throw std::runtime_error("cannot write " + path);
}

// The data writer, the plot script and the report's links all take the name from here. It holds no
// folder, as the script and the report lie beside the CSV files.
std::string csvName(const BalanceRun& run) {
  return std::string(run.strategy->name) + ".csv";
}

// Pointer subtraction, valid only while run.strategy points into kStrategies and not at a copy of
// a row.
std::size_t strategyIndex(const BalanceRun& run) {
  return static_cast<std::size_t>(run.strategy - std::begin(kStrategies));
}

// The colour follows the strategy's place in kStrategies, not in this set of runs, so it stays the
// same when only some strategies are played. The remainder keeps the index in range: a seventh
// strategy would get the first colour again.
const char* colourOf(const BalanceRun& run) {
  return kColours[strategyIndex(run) % std::size(kColours)];
}

// Short runs read in minutes, long ones in hours.
struct TimeAxis {
  // Factor from sampled minutes to the axis unit: 1/60 turns minute 120 into 2 hours.
  double perMinute;
  const char* unit;
};
// 180 minutes still read in minutes; 181 is the first length shown in hours.
TimeAxis timeAxis(std::int64_t minutes) {
  return minutes > 180 ? TimeAxis{1.0 / 60, "hours"} : TimeAxis{1, "minutes"};
}

// One line per strategy, each of the same data column of its CSV.
std::string linesOfColumn(std::span<const BalanceRun> runs, const TimeAxis& axis, const std::string& y) {
  std::string plot = "plot ";
  for (const BalanceRun& run : runs) {
    // Comparing addresses finds the first run, which takes no separator. The others continue the
    // same plot command over a backslash and a line break, so all lines land in one chart.
    if (&run != runs.data()) plot += ", \\\n     ";
    // Skips the header row, then scales column 1, the minute. The y expression counts columns from
    // 1 in the order csvText writes them, so $2 is the floor, $4 the miles and $6 the crystals.
    plot += "\"" + csvName(run) + "\" skip 1 using ($1*" + number(axis.perMinute) + "):(" + y +
            ") with lines lw 2 lc rgb \"" + colourOf(run) + "\" title \"" + std::string(run.strategy->name) +
            "\"";
  }
  return plot + "\n";
}

// Settings in gnuplot last from one chart to the next, so the log scale and number format are
// undone after the charts that need them, and the switch to tabs waits for the last chart. Miles
// of zero have no logarithm; 1/0 makes such a point undefined, so it is left out.
std::string plotScript(std::span<const BalanceRun> runs, std::int64_t minutes) {
  const TimeAxis axis = timeAxis(minutes);
  std::ostringstream gp;
  gp << "# The balance report's charts, drawn from the CSV files and milestones.dat beside this script.\n"
     << "set terminal pngcairo size 1100,650 font \"NanumGothic,13\"\n"
     << "set datafile separator \",\"\n"
     << "set grid\nset key top left box opaque\n"
     << "set xlabel \"game time (" << axis.unit << ")\"\n"
     << "set xrange [0:" << number(static_cast<double>(minutes) * axis.perMinute) << "]\n"
     << "\nset output \"floor.png\"\nset title \"Floor over time (a drop is a rebirth)\"\n"
     << "set ylabel \"floor\"\n"
     << linesOfColumn(runs, axis, "$2")
     << "\nset output \"miles.png\"\nset title \"Miles in hand over time\"\n"
     << "set ylabel \"miles (log scale)\"\nset logscale y\nset format y \"10^{%L}\"\n"
     << linesOfColumn(runs, axis, "$4 > 0 ? $4 : 1/0") << "unset logscale y\nset format y \"%g\"\n"
     << "\nset output \"crystals.png\"\nset title \"Crystals in hand over time\"\n"
     // A spender holds a handful while the hoarder gathers thousands: both show on a log scale, and
     // the one added keeps an empty purse on the chart.
     << "set ylabel \"crystals + 1 (log scale)\"\nset logscale y\n"
     << linesOfColumn(runs, axis, "$6 + 1") << "unset logscale y\n"
     << "\nset output \"milestones.png\"\n"
     << "set title \"Game time to reach each milestone (no point: not reached)\"\n"
     << "set datafile separator \"\\t\"\nset datafile missing \"-\"\n"
     << "set xlabel \"milestone\"\nset ylabel \"" << axis.unit << " of game time (log scale)\"\n"
     << "set logscale y\nset format y \"%g\"\nset autoscale x\nset xrange [-0.6:" << milestones().size() - 0.4
     << "]\nset xtics rotate by -35\nset bmargin 6\nset key top left\n"
     << "plot ";
  // The strategies share half a unit around each milestone, so that equal times stay side by side.
  // Four runs give a spread of 0.125 and offsets of -0.1875, -0.0625, 0.0625 and 0.1875.
  const double spread = 0.5 / std::max<double>(1, static_cast<double>(runs.size()));
  for (std::size_t i = 0; i < runs.size(); ++i) {
    const double offset = (static_cast<double>(i) - (static_cast<double>(runs.size()) - 1) / 2) * spread;
    if (i > 0) gp << ", \\\n     ";
    // $0 is the row number, which places the milestones at 0, 1, 2 and so on. Column 1 holds the
    // name, so run i is in column i + 2; the first run alone sets the axis labels, as the others
    // would repeat them.
    gp << "\"milestones.dat\" skip 1 using ($0+" << number(offset) << "):($" << i + 2 << "*"
       << number(axis.perMinute) << ")" << (i == 0 ? ":xtic(1)" : "") << " with points pt 7 ps 1.8 lc rgb \""
       << colourOf(runs[i]) << "\" title \"" << runs[i].strategy->name << "\"";
  }
  gp << "\n";
  return gp.str();
}

// Separated by tabs, since milestone names contain spaces. The "-" is what the script declares as
// missing data, so a milestone not reached draws no point. Columns follow the order of runs, on
// which the script's column numbers rely.
std::string milestoneData(std::span<const BalanceRun> runs) {
  std::string dat = "milestone";
  for (const BalanceRun& run : runs) dat += "\t" + std::string(run.strategy->name);
  dat += "\n";
  for (const Milestone& m : milestones()) {
    dat += m.name;
    for (const BalanceRun& run : runs) {
      auto at = reachedAt(run, m);
      dat += "\t" + (at ? std::to_string(*at) : std::string("-"));
    }
    dat += "\n";
  }
  return dat;
}

// The longest stretch of samples without a new deepest floor: its first and last minute.
std::pair<std::int64_t, std::int64_t> longestStall(const BalanceRun& run) {
  std::pair<std::int64_t, std::int64_t> longest{0, 0};
  std::int64_t since = 0;
  // Below any real floor, so the first sample counts as a new deepest one and starts the first
  // stretch.
  double deepest = -1;
  for (const BalanceSample& s : run.samples) {
    if (s.deepest > deepest) {
      deepest = s.deepest;
      since = s.minute;
    }
    // Tested at every sample, so a stretch that lasts to the end of the run counts too. With
    // deepest floors 5, 5, 8, 8, 8 at minutes 0 to 4 the answer grows from 0-1 to 2-4. Of equal
    // stretches the earliest stays.
    if (s.minute - since > longest.second - longest.first) longest = {since, s.minute};
  }
  return longest;
}

// Compares each sample with the one before it and keeps the last rise. The result is 0 when the
// first sample was never beaten.
std::int64_t lastNewFloor(const BalanceRun& run) {
  std::int64_t at = 0;
  for (std::size_t i = 1; i < run.samples.size(); ++i)
    if (run.samples[i].deepest > run.samples[i - 1].deepest) at = run.samples[i].minute;
  return at;
}

// When the run was reborn: the first sample after each rebirth.
std::string rebirthTimes(const BalanceRun& run) {
  std::string times;
  // Looks for a rise in the rebirth count between neighbouring samples, so two rebirths within one
  // minute give a single time.
  for (std::size_t i = 1; i < run.samples.size(); ++i)
    if (run.samples[i].rebirths > run.samples[i - 1].rebirths)
      times += (times.empty() ? "" : ", ") + clockText(run.samples[i].minute);
  return times.empty() ? "-" : times;
}

std::string tableRow(const std::vector<std::string>& cells) {
  std::string row = "|";
  for (const std::string& c : cells) row += " " + c + " |";
  return row + "\n";
}

// The first `textColumns` columns hold words and lean left; the rest hold numbers and lean right.
std::string tableHead(const std::vector<std::string>& cells, std::size_t textColumns = 1) {
  // The rule under the head sets the alignment: three cells with one text column give
  // |---|---:|---:|.
  std::string rule = "|";
  for (std::size_t i = 0; i < cells.size(); ++i) rule += i < textColumns ? "---|" : "---:|";
  return tableRow(cells) + rule + "\n";
}

std::string fixed(double value, int decimals) {
  char text[64];
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  return text;
}

}  // namespace

// Floors first, then buildings, in the same order at each call. The data file's rows and the width
// of the chart's axis both come from this list, so they stay in step.
std::vector<Milestone> milestones() {
  std::vector<Milestone> all;
  for (double floor : kFloorMilestones) all.push_back({.name = "floor " + number(floor), .floor = floor});
  // Rows count from 1 because reachedAt takes a building number above 0 as a building milestone
  // and anything else as a floor; the index into kBuildings is therefore one less.
  for (int row = 1; row <= kBuildingCount; ++row)
    all.push_back(
        {.name = std::to_string(row) + " " + std::string(kBuildings[row - 1].name), .building = row});
  return all;
}

// Returns the minute of the first sample that shows the milestone, so a building bought and lost
// between two samples goes unseen. An empty result means not reached, which keeps it apart from
// minute 0.
std::optional<std::int64_t> reachedAt(const BalanceRun& run, const Milestone& m) {
  for (const BalanceSample& s : run.samples) {
    const bool reached =
        m.building > 0 ? s.buildings[static_cast<std::size_t>(m.building - 1)] > 0 : s.deepest >= m.floor;
    if (reached) return s.minute;
  }
  return std::nullopt;
}

std::string csvText(const BalanceRun& run) {
  std::string csv = std::string(kCsvHeader) + "\n";
  for (const BalanceSample& s : run.samples) {
    csv += std::to_string(s.minute);
    // The order here has to match kCsvHeader and the column numbers in plotScript; a value put in
    // before the crystals would shift the charts onto the wrong data.
    for (double v : {s.floor, s.deepest, s.miles, s.income, s.crystals, s.weaponLevel, s.buildingsOwned()})
      csv += "," + number(v);
    for (double v : s.buildings) csv += "," + number(v);
    csv += "," + std::to_string(s.rebirths) + "\n";
  }
  return csv;
}

// Hours run on past a day and minutes take two digits: 605 gives 10:05 and 1500 gives 25:00.
std::string clockText(std::int64_t minute) {
  char text[32];
  std::snprintf(text, sizeof text, "%lld:%02lld", static_cast<long long>(minute / 60),
                static_cast<long long>(minute % 60));
  return text;
}

void writeData(const std::string& folder, std::span<const BalanceRun> runs, std::int64_t minutes) {
  for (const BalanceRun& run : runs) writeFile(folder + "/" + csvName(run), csvText(run));
  writeFile(folder + "/milestones.dat", milestoneData(runs));
  writeFile(folder + "/plots.gp", plotScript(runs, minutes));
}

// The shell's exit status is 0 only when the program was found and ran; its output is thrown away.
bool gnuplotAvailable() {
  return std::system("gnuplot --version > /dev/null 2>&1") == 0;
}

// Reports trouble as text and returns an empty string on success, so that the caller can go on to
// the report without charts.
std::string makePlots(const std::string& folder) {
  if (!gnuplotAvailable()) return "gnuplot is not installed (scripts/bootstrap installs it)";
  // The script names its data and images without a path, so gnuplot has to run inside the folder.
  // The folder is quoted because it may hold spaces, and the log lands beside the script.
  const std::string command = "cd " + quoted(folder) + " && gnuplot plots.gp 2> gnuplot.log";
  if (std::system(command.c_str()) != 0)
    return "gnuplot failed on " + folder + "/plots.gp (see " + folder + "/gnuplot.log)";
  // The log goes only after success; on failure the message above points to it. No shell is
  // involved here, so the path is not quoted.
  std::remove((folder + "/gnuplot.log").c_str());
  return "";
}

void writeReport(const std::string& folder, std::span<const BalanceRun> runs, const ReportInfo& info) {
  std::ostringstream md;
  std::int64_t frames = 0;
  // Summed over all runs and divided by the shared wall-clock time, so runs side by side add up:
  // two runs of 1000000 frames in the same 10 s make 200000 frames a second, though each row of
  // the table shows 100000.
  for (const BalanceRun& run : runs) frames += run.frames;
  md << "# Balance report\n\n"
     << "Each strategy of the player robot played a new game for " << clockText(info.minutes)
     << " (h:mm) of game time at 30 frames a second, headless and undrawn, seed " << info.seed
     << ". The state was sampled every game minute into one CSV per strategy. The " << runs.size()
     << " runs took " << fixed(info.seconds, 1) << " s of wall-clock time (" << info.jobs << " at once), "
     << fixed(static_cast<double>(frames) / std::max(info.seconds, 1e-9), 0)
     << " frames a second in all.\n\n";
  md << tableHead(
      {"strategy", "plays", "data", "frames", "frames/s", "deepest floor", "rebirths", "miles at the end"},
      3);
  for (const BalanceRun& run : runs) {
    // Needs at least one sample in each run, as back() on an empty vector is undefined.
    const BalanceSample& last = run.samples.back();
    md << tableRow({std::string(run.strategy->name), std::string(run.strategy->what),
                    "[" + csvName(run) + "](" + csvName(run) + ")", std::to_string(run.frames),
                    fixed(static_cast<double>(run.frames) / std::max(run.seconds, 1e-9), 0),
                    num(last.deepest), std::to_string(last.rebirths), num(std::round(last.miles))});
  }
  md << "\n";
  if (std::any_of(runs.begin(), runs.end(), [](const BalanceRun& r) { return r.quit; }))
    md << "**A run ended early: the game asked to quit.**\n\n";

  md << "## Milestones\n\nGame time (h:mm) of the first minute's sample that shows the milestone: the "
        "deepest "
        "floor reached, or the first building of a kind owned. A dash: not within the run.\n\n";
  std::vector<std::string> head{"milestone"};
  for (const BalanceRun& run : runs) head.emplace_back(run.strategy->name);
  md << tableHead(head);
  for (const Milestone& m : milestones()) {
    std::vector<std::string> row{m.name};
    for (const BalanceRun& run : runs) {
      auto at = reachedAt(run, m);
      row.push_back(at ? clockText(*at) : "-");
    }
    md << tableRow(row);
  }
  md << "\n";

  // Paired by index with kPlotFiles, so both lists need the same order and a title for each file.
  // This order differs from the one in which the script draws the charts.
  const char* titles[] = {"Floor over time", "Miles over time", "Time to each milestone",
                          "Crystals over time"};
  if (info.plots) {
    md << "## Charts\n\n";
    for (std::size_t i = 0; i < std::size(kPlotFiles); ++i)
      md << "### " << titles[i] << "\n\n![" << titles[i] << "](" << kPlotFiles[i] << ")\n\n";
  } else {
    md << "## Charts\n\nNot made: gnuplot was not available. `gnuplot plots.gp` in this folder makes "
          "them.\n\n";
  }

  md << "## Pacing\n\n";
  md << tableHead(
      {"strategy", "last new deepest floor", "longest stretch without a new deepest floor", "rebirths at"});
  for (const BalanceRun& run : runs) {
    auto [from, to] = longestStall(run);
    // A stretch from minute 90 to 250 reads "2:40 (1:30 to 4:10)".
    md << tableRow({std::string(run.strategy->name), clockText(lastNewFloor(run)),
                    clockText(to - from) + " (" + clockText(from) + " to " + clockText(to) + ")",
                    rebirthTimes(run)});
  }
  md << "\nA building pays its income every " << number(kPaymentSeconds)
     << " s; a rebirth takes every building away. Its payback is the game time its income takes to earn "
        "its price back:\n\n";
  md << tableHead({"building", "price (miles)", "income per payment", "payback (h:mm)", "floor needed"});
  // Price over income is the number of payments, each 5 s apart: a price of 6000 at 10 per payment
  // takes 600 payments or 3000 s, shown as 0:50. The income must not be zero. A dash stands for no
  // floor needed.
  for (const BuildingRow& b : kBuildings)
    md << tableRow({std::string(b.name), num(b.price), num(b.income),
                    clockText(std::llround(b.price / b.income * kPaymentSeconds / 60)),
                    b.minFloor > 0 ? num(b.minFloor) : "-"});
  md << "\n";
  // The notes go in unchanged, so their Markdown takes effect; without any, the heading is left
  // out too.
  if (!info.notes.empty()) md << "### Reading of this run\n\n" << info.notes << "\n";
  writeFile(folder + "/report.md", md.str());
}

}  // namespace delve
