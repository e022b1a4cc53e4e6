// The balance report program on a short run: every strategy's CSV is well formed, the charts are
// PNG files, and report.md shows them with a milestones table that the CSV files bear out.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>

#include "balance/balance.h"
#include "desktop/command_line.h"
#include "robot/strategy.h"
#include "support/temp_folder.h"

namespace delve::testing {
namespace {

constexpr int kMinutes = 20;  // long enough for floor 100 and a second building, in a fraction of a second
// The exact header of a strategy's CSV, in order; column() turns a name into an index into it.
// building1 to building9 must stay adjacent, because the tests reach building n as building1 + n -
// 1.
const char* const kColumns[] = {"minute",    "floor",        "deepest",   "miles",     "income",
                                "crystals",  "weapon_level", "buildings", "building1", "building2",
                                "building3", "building4",    "building5", "building6", "building7",
                                "building8", "building9",    "rebirths"};
constexpr std::size_t kColumnCount = std::size(kColumns);

// Binary mode keeps the \r\n bytes of a PNG signature as they are. A file that cannot be opened
// gives an empty string, not an error.
std::string slurp(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Empty parts at the front are kept but none follows a final separator: "| a | b |" split by '|'
// gives "", " a ", " b ", so a table row's first cell is at index 1. An empty line gives no parts.
std::vector<std::string> split(const std::string& line, char by) {
  std::vector<std::string> parts;
  std::stringstream in(line);
  for (std::string part; std::getline(in, part, by);) parts.push_back(part);
  return parts;
}

std::string trim(const std::string& s) {
  const auto first = s.find_first_not_of(' '), last = s.find_last_not_of(' ');
  return first == std::string::npos ? "" : s.substr(first, last - first + 1);
}

// The report program run once for the whole suite: a few game minutes of every strategy.
class BalanceReport : public ::testing::Test {
 protected:
  // Runs once before the suite's first test. The program's two output streams go to files beside
  // the report folder: out.txt is searched for the frame counts, err.txt explains a failed run.
  static void SetUpTestSuite() {
    folder_ = new TempFolder;
    const std::string command = std::string(DELVE_BALANCE_PATH) + " --minutes " + std::to_string(kMinutes) +
                                " --jobs 2 --out " + (*folder_ / "report") + " >" + (*folder_ / "out.txt") +
                                " 2>" + (*folder_ / "err.txt");
    const int status = std::system(command.c_str());
    // std::system returns a wait status that must be unpacked. A run ended by a signal becomes -1,
    // which the tests' comparison with 0 turns away as well.
    exitCode_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  static void TearDownTestSuite() {
    delete folder_;
    folder_ = nullptr;
  }

  static std::string file(const std::string& name) { return *folder_ / ("report/" + name); }

  // A strategy's CSV as rows of numbers, after checking its header and that every cell is a number.
  static std::vector<std::vector<double>> readCsv(std::string_view strategy) {
    // A missing file leaves the header empty, so the header check fails and the result has no
    // rows.
    std::ifstream in(file(std::string(strategy) + ".csv"));
    std::string line;
    std::getline(in, line);
    const std::vector<std::string> header = split(line, ',');
    EXPECT_EQ(header, std::vector<std::string>(std::begin(kColumns), std::end(kColumns))) << strategy;
    std::vector<std::vector<double>> rows;
    while (std::getline(in, line)) {
      std::vector<double> row;
      for (const std::string& cell : split(line, ',')) {
        char* end = nullptr;
        const double v = std::strtod(cell.c_str(), &end);
        // strtod stops at the first character it cannot use, so "12x" leaves end on 'x'. An empty
        // cell needs its own test because its end is already at '\0', and isfinite refuses "inf"
        // and "nan", which strtod accepts.
        EXPECT_TRUE(!cell.empty() && *end == '\0' && std::isfinite(v)) << strategy << ": '" << cell << "'";
        row.push_back(v);
      }
      EXPECT_EQ(row.size(), kColumnCount) << strategy << ": " << line;
      // The size check above does not stop the test, so a short row is padded with zeros to keep
      // later lookups by column in range.
      row.resize(kColumnCount);
      rows.push_back(row);
    }
    return rows;
  }

  // An unknown name records a failure and returns 0, still a valid index, so the caller can carry
  // on.
  static int column(std::string_view name) {
    for (std::size_t i = 0; i < kColumnCount; ++i)
      if (kColumns[i] == name) return static_cast<int>(i);
    ADD_FAILURE() << name;
    return 0;
  }

  static inline TempFolder* folder_ = nullptr;
  static inline int exitCode_ = -1;
};

TEST_F(BalanceReport, PlaysEveryStrategyAndPrintsALineForEach) {
  ASSERT_EQ(exitCode_, 0) << slurp(*folder_ / "err.txt");
  const std::string out = slurp(*folder_ / "out.txt");
  const int n = kMinutes * 1800 + 1;  // frame 0, the start-up, and then every minute's
  // Adding 1000 to the remainder and cutting the first digit keeps its leading zeros: 36001 gives
  // "36" and "1001" cut to "001", so "36,001 frames". This holds from 1,000 to 999,999 frames.
  const std::string frames =
      std::to_string(n / 1000) + "," + std::to_string(1000 + n % 1000).substr(1) + " frames";
  for (const Strategy& s : kStrategies) {
    // The space keeps a name from matching the start of a longer one.
    const std::string line = std::string(s.name) + " ";
    const auto at = out.find(line);
    ASSERT_NE(at, std::string::npos) << s.name << " in:\n" << out;
    const std::string rest = out.substr(at, out.find('\n', at) - at);
    EXPECT_NE(rest.find(frames), std::string::npos) << rest;
    EXPECT_NE(rest.find("frames/s"), std::string::npos) << rest;
  }
}

TEST_F(BalanceReport, EachCsvHasOneSampleAGameMinuteThatHoldsTogether) {
  ASSERT_EQ(exitCode_, 0);
  for (const Strategy& s : kStrategies) {
    SCOPED_TRACE(std::string(s.name));
    const auto rows = readCsv(s.name);
    // Minute 0 has a row too, so twenty minutes give 21. Being an ASSERT, it also keeps
    // rows.back() below from running on an empty table.
    ASSERT_EQ(rows.size(), std::size_t{kMinutes + 1});
    const int minute = column("minute"), deepest = column("deepest"), owned = column("buildings");
    const int first = column("building1"), rebirths = column("rebirths");
    for (std::size_t i = 0; i < rows.size(); ++i) {
      const auto& r = rows[i];
      EXPECT_EQ(r[minute], double(i));
      double sum = 0;
      for (int b = 0; b < 9; ++b) sum += r[first + b];
      EXPECT_EQ(r[owned], sum) << "minute " << i;
      if (i > 0) {
        EXPECT_GE(r[deepest], rows[i - 1][deepest]) << "minute " << i;
        EXPECT_GE(r[rebirths], rows[i - 1][rebirths]) << "minute " << i;
      }
    }
    // A player of any strategy gets somewhere in twenty minutes and earns on the way.
    EXPECT_GE(rows.back()[deepest], 30);
    EXPECT_GT(rows.back()[column("weapon_level")], 0);
  }
}

TEST_F(BalanceReport, ChartsArePngFilesThatTheReportShows) {
  ASSERT_EQ(exitCode_, 0);
  if (std::system("gnuplot --version > /dev/null 2>&1") != 0) GTEST_SKIP() << "gnuplot is not installed";
  const std::string report = slurp(file("report.md"));
  for (const char* chart : {"floor.png", "miles.png", "milestones.png", "crystals.png"}) {
    const std::string png = slurp(file(chart));
    EXPECT_GT(png.size(), 1000u) << chart;
    EXPECT_EQ(png.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8)) << chart;
    // Looks for the Markdown target, such as "](floor.png)", so a bare mention of the file name
    // does not count.
    EXPECT_NE(report.find(std::string("](") + chart + ")"), std::string::npos) << chart;
  }
}

// Each cell of the milestones table is the minute of the first CSV row that shows it reached.
TEST_F(BalanceReport, MilestonesTableAgreesWithTheCsv) {
  ASSERT_EQ(exitCode_, 0);
  std::istringstream report(slurp(file("report.md")));
  std::string line;
  while (std::getline(report, line) && line.rfind("| milestone |", 0) != 0) {
  }
  ASSERT_FALSE(report.eof()) << "no milestones table";
  std::vector<std::string> head;
  for (const std::string& cell : split(line, '|')) head.push_back(trim(cell));
  std::getline(report, line);  // the rule under the head
  std::map<std::string, std::vector<std::vector<double>>> csv;
  // Index 0 is the empty part before the first bar and 1 the milestone heading, so strategies
  // start at 2. Each heading doubles as the name of the CSV file to read.
  for (std::size_t c = 2; c < head.size(); ++c) csv[head[c]] = readCsv(head[c]);
  // The map merges equal headings, so a strategy repeated in another's place lowers the count.
  ASSERT_EQ(csv.size(), std::size(kStrategies));

  int rows = 0, reached = 0;
  while (std::getline(report, line) && line.rfind("|", 0) == 0) {
    std::vector<std::string> cells;
    for (const std::string& cell : split(line, '|')) cells.push_back(trim(cell));
    ASSERT_EQ(cells.size(), head.size()) << line;
    const std::string& name = cells[1];
    ++rows;
    for (std::size_t c = 2; c < cells.size(); ++c) {
      const auto& samples = csv[head[c]];
      std::optional<double> first;
      for (const auto& r : samples) {
        // "floor 100" compares 100 with the deepest floor, not the current one. Any other name
        // must begin with a building number: 3 reads building1 + 3 - 1, which is building3, and
        // counts as reached when at least one is owned.
        const bool hit = name.rfind("floor ", 0) == 0 ? r[column("deepest")] >= std::stod(name.substr(6))
                                                      : r[column("building1") + std::stoi(name) - 1] > 0;
        if (hit) {
          first = r[column("minute")];
          break;
        }
      }
      // Hours and two-digit minutes: minute 7 gives "0:" and "107" cut to "07", so "0:07". A
      // milestone that no row reaches is "-".
      const std::string expected =
          first ? std::to_string(int(*first) / 60) + ":" + std::to_string(100 + int(*first) % 60).substr(1)
                : "-";
      EXPECT_EQ(cells[c], expected) << name << ", " << head[c];
      if (first) ++reached;
    }
  }
  EXPECT_EQ(rows, 12);  // three floors, nine buildings
  EXPECT_GE(reached, 6) << "a table of dashes checks nothing";
}

// The committed report must come out again from its seed, however many strategies play at once:
// games in parallel threads share nothing but the catalogue.
TEST(BalanceRuns, OneSeedGivesTheSameCsvFilesAloneOrInParallel) {
  TempFolder folder;
  // args follow --seed 7, so the third run below passes the seed twice and relies on the later
  // value, 8, winning.
  auto play = [&](const std::string& name, const std::string& args) {
    const std::string command = std::string(DELVE_BALANCE_PATH) + " --minutes 6 --seed 7 " + args +
                                " --out " + (folder / name) + " > /dev/null 2>&1";
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
  };
  play("alone", "--jobs 1");
  play("parallel", "--jobs 4");
  play("other-seed", "--jobs 4 --seed 8");
  int differ = 0;
  for (const Strategy& s : kStrategies) {
    const std::string csv = std::string(s.name) + ".csv";
    const std::string alone = slurp(folder / ("alone/" + csv));
    // Two missing files would both read as empty and compare equal, so the size is checked first.
    EXPECT_GT(alone.size(), 100u) << csv;
    EXPECT_EQ(alone, slurp(folder / ("parallel/" + csv))) << csv;
    if (alone != slurp(folder / ("other-seed/" + csv))) ++differ;
  }
  EXPECT_GT(differ, 0) << "the seed changes nothing: the files may not come from the runs";
}

// No arguments mean 600 minutes of every strategy, and hours are turned into minutes: 2.5 gives
// 150. A strategy named twice counts once, so idle, tapper, idle gives 2. Rows with 0 minutes must
// throw, and their strategy count is not looked at.
TEST(BalanceCommandLine, ReadsGameTimeStrategiesAndRejectsBadValues) {
  struct Case {
    std::vector<std::string> args;
    std::int64_t minutes;  // 0: a usage error
    std::size_t strategies;
  } cases[] = {
      {{}, 600, std::size(kStrategies)},
      {{"--hours", "2.5"}, 150, std::size(kStrategies)},
      {{"--hours", "0.05"}, 3, std::size(kStrategies)},
      {{"--minutes", "7", "--strategy", "idle", "--strategy", "tapper", "--strategy", "idle"}, 7, 2},
      {{"--hours", "0"}, 0, 0},
      {{"--minutes", "0.2"}, 0, 0},
      {{"--hours", "ten"}, 0, 0},
      {{"--hours"}, 0, 0},
      {{"--strategy", "nobody"}, 0, 0},
      {{"--jobs", "0"}, 0, 0},
      {{"--frames", "10"}, 0, 0},
  };
  for (const Case& c : cases) {
    std::string args;
    for (const std::string& a : c.args) args += a + " ";
    if (c.minutes == 0) {
      EXPECT_THROW(parseBalanceCommandLine(c.args), UsageError) << args;
      continue;
    }
    const BalanceOptions o = parseBalanceCommandLine(c.args);
    EXPECT_EQ(o.minutes, c.minutes) << args;
    EXPECT_EQ(o.strategies.size(), c.strategies) << args;
  }
}

}  // namespace
}  // namespace delve::testing
