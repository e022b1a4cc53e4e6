/*
 * Turns the command line into BalanceOptions, plays the chosen strategies on a few threads and has
 * the results written out. One option table feeds both the parser and the usage text, and its rows
 * check their own values. runBalance loads its inputs, lets the workers take strategies from a
 * shared counter and fill one result slot each, and joins them before anything reads the whole
 * set. The data files, the charts and the report then follow in that order, since each step builds
 * on the one before.
 */
#include "balance/balance.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <optional>
#include <sstream>
#include <thread>

#include "balance/balance_report.h"
#include "balance/balance_run.h"
#include "desktop/asset_folder.h"
#include "desktop/command_line.h"

namespace delve {
namespace {

// Rounds to the nearest whole minute, halves up: "1.5" hours gives 90, and "0.5" minutes gives 1,
// while "0.4" minutes rounds to 0 and is refused. The upper limit of 1e7 minutes also keeps the
// cast to an integer in range.
std::int64_t wholeMinutes(const std::string& arg, const std::string& text, double minutesPerUnit) {
  auto n = parseNumber<double>(text);
  if (!n || !std::isfinite(*n) || std::round(*n * minutesPerUnit) < 1 || *n * minutesPerUnit > 1e7)
    throw UsageError(arg + " needs a number that comes to at least one game minute, got " + quoteToken(text));
  return static_cast<std::int64_t>(std::round(*n * minutesPerUnit));
}

std::string readNotes(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw std::runtime_error("--notes: cannot read " + file);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Puts the commas in from the right, so the positions still to come don't shift: 1234567 becomes
// 1234,567 and then 1,234,567.
std::string thousands(double value) {
  std::string digits = std::to_string(static_cast<long long>(std::llround(value)));
  for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3)
    digits.insert(static_cast<std::size_t>(at), ",");
  return digits;
}

}  // namespace

namespace {

using Value = std::optional<std::string>;

// clang-format off
constexpr OptionRow<BalanceOptions> kBalanceOptions[] = {
    {.name = "--hours", .value = "H", .help = "game time to play, may be fractional (default 10)",
     .apply = [](BalanceOptions& o, const Value& v) { o.minutes = wholeMinutes("--hours", *v, 60); }},
    {.name = "--minutes", .value = "M", .help = "game time in minutes instead",
     .apply = [](BalanceOptions& o, const Value& v) { o.minutes = wholeMinutes("--minutes", *v, 1); }},
    {.name = "--out", .value = "DIR", .help = "the report's folder, made when missing (default: balance)",
     .apply = [](BalanceOptions& o, const Value& v) {
       if (v->empty()) throw UsageError("--out needs a folder");
       o.outFolder = *v;
     }},
    {.name = "--seed", .value = "S", .help = "the random stream's seed (default 1)",
     .apply = [](BalanceOptions& o, const Value& v) {
       auto n = parseNumber<std::uint64_t>(*v);
       if (!n) throw UsageError("--seed needs a whole number of at least 0, got " + quoteToken(*v));
       o.seed = *n;
     }},
    {.name = "--strategy", .value = "NAME", .help = "play only this strategy; may be given again (default: all)",
     .apply = [](BalanceOptions& o, const Value& v) {
       const Strategy* s = findStrategy(*v);
       if (!s) throw UsageError("--strategy: unknown strategy " + quoteToken(*v) + " (" + strategyNames() + ")");
       // A strategy named twice is kept once; a second run of it would write to the same CSV file.
       if (std::find(o.strategies.begin(), o.strategies.end(), s) == o.strategies.end()) o.strategies.push_back(s);
     }},
    {.name = "--jobs", .value = "N", .help = "strategies played at once (default: one per core, at most one per strategy)",
     .apply = [](BalanceOptions& o, const Value& v) {
       // Zero is refused because runBalance reads a jobs value of 0 as "not given" and counts the
       // cores instead.
       auto n = parseNumber<int>(*v);
       if (!n || *n < 1) throw UsageError("--jobs needs a whole number of at least 1, got " + quoteToken(*v));
       o.jobs = *n;
     }},
    {.name = "--notes", .value = "FILE", .help = "a Markdown paragraph on this run, put into report.md",
     .apply = [](BalanceOptions& o, const Value& v) { o.notesFile = *v; }},
    {.name = "--assets", .value = "DIR", .help = "where catalogue.txt is (default: next to the program)",
     .apply = [](BalanceOptions& o, const Value& v) { o.assetDir = *v; }},
    {.name = "--help", .help = "this text", .apply = [](BalanceOptions& o, const Value&) { o.help = true; },
     .alias = "-h"},
};
// clang-format on

}  // namespace

std::string balanceUsageText() {
  return usageText<BalanceOptions>(
      "delve_balance",
      "Plays every strategy of the player robot headless from a new game and writes the balance\n"
      "report: one CSV per strategy (sampled every game minute), charts made with gnuplot, report.md.\n"
      "The strategies: " +
          strategyNames() + ".\n",
      kBalanceOptions);
}

BalanceOptions parseBalanceCommandLine(const std::vector<std::string>& args) {
  BalanceOptions o;
  parseOptions<BalanceOptions>(kBalanceOptions, args, o);
  // Filled in only after parsing, so that naming one strategy narrows the run instead of adding to
  // a full list. The pointers lead into kStrategies itself, which the report needs to work out a
  // strategy's index.
  if (o.strategies.empty())
    for (const Strategy& s : kStrategies) o.strategies.push_back(&s);
  return o;
}

int runBalance(const BalanceOptions& o) {
  try {
    // The catalogue and the notes are read before the folder is made, so a bad path ends the run
    // before any play time is spent or anything is written.
    const Catalogue catalogue = Catalogue::load(findAssetFolder(o.assetDir).path + "/catalogue.txt");
    const std::string notes = o.notesFile ? readNotes(*o.notesFile) : "";
    std::filesystem::create_directories(o.outFolder);
    const int strategies = static_cast<int>(o.strategies.size());
    // hardware_concurrency may return 0 when the count is unknown, hence the floor of 1. Six
    // strategies on four cores give 4 jobs; two strategies with --jobs 8 give 2, as further
    // threads would find nothing to play.
    const int jobs =
        std::min(strategies, o.jobs > 0 ? o.jobs : std::max(1, int(std::thread::hardware_concurrency())));

    // Sized up front and never resized while the workers run, so each one can write its own slot
    // without a lock. The slots also keep the order of o.strategies, whichever run finishes first.
    std::vector<BalanceRun> runs(o.strategies.size());
    std::atomic<int> next{0};
    std::mutex printing;
    const BalancePlay play{.minutes = o.minutes, .seed = o.seed};
    const auto start = std::chrono::steady_clock::now();
    // Each worker plays whole strategies, each on a game of its own; only the catalogue is shared.
    auto worker = [&] {
      // The atomic increment hands each index to one worker only, so a thread that is done early
      // takes the next strategy. Each worker leaves on its first index past the end: with 3
      // strategies and 2 jobs the counter stops at 5.
      for (int i = next++; i < strategies; i = next++) {
        const Strategy& strategy = *o.strategies[static_cast<std::size_t>(i)];
        runs[static_cast<std::size_t>(i)] = playStrategy(strategy, catalogue, play);
        const BalanceRun& run = runs[static_cast<std::size_t>(i)];
        // Taken after the strategy has been played, so only the printing waits its turn and the
        // lines don't mix.
        std::lock_guard lock(printing);
        std::printf("%-9s %s frames in %.1f s, %s frames/s, deepest floor %.0f, rebirths %d%s\n",
                    std::string(strategy.name).c_str(), thousands(double(run.frames)).c_str(), run.seconds,
                    thousands(double(run.frames) / std::max(run.seconds, 1e-9)).c_str(),
                    run.samples.back().deepest, run.samples.back().rebirths,
                    run.quit ? " (the game quit early)" : "");
        std::fflush(stdout);
      }
    };
    std::vector<std::thread> threads;
    // Counts from 1 because the calling thread works too: 4 jobs start 3 threads.
    for (int j = 1; j < jobs; ++j) threads.emplace_back(worker);
    worker();
    // The workers use this function's locals by reference and fill runs, so all must have ended
    // before the results are read.
    for (std::thread& t : threads) t.join();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    // gnuplot reads the files written here, and the report comes last because it has to know
    // whether the charts were made.
    writeData(o.outFolder, runs, o.minutes);
    const std::string plotError = makePlots(o.outFolder);
    // Missing charts are not a failure: the report is still written and the exit code stays 0.
    if (!plotError.empty()) std::fprintf(stderr, "delve_balance: no charts: %s\n", plotError.c_str());
    writeReport(o.outFolder, runs,
                ReportInfo{.seed = o.seed,
                           .minutes = o.minutes,
                           .seconds = seconds,
                           .jobs = jobs,
                           .plots = plotError.empty(),
                           .notes = notes});
    std::printf("%d %s, %s of game time each, in %.1f s: %s/report.md\n", strategies,
                strategies == 1 ? "strategy" : "strategies", clockText(o.minutes).c_str(), seconds,
                o.outFolder.c_str());
    return 0;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "delve_balance: %s\n", e.what());
    return 1;
  }
}

}  // namespace delve
