/*
 * Turns the program's arguments into Options and an input script's text into a list of events
 * ordered by frame. One table, kOptions, serves both the parser and the help text, and each row's
 * handler checks its own value and stores it. Rules that involve several options are checked after
 * the whole line is read, so the order of the arguments does not matter to them. Bad input in
 * either parser ends in a UsageError.
 */
#include "desktop/command_line.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <sstream>

#include "robot/strategy.h"

namespace delve {

namespace {

using Value = std::optional<std::string>;

// Zero is refused because the count includes the start-up frame: 1 runs frame 0 alone.
std::int64_t frameCount(const std::string& text) {
  auto n = parseNumber<std::int64_t>(text);
  if (!n || *n < 1) throw UsageError("--frames needs a whole number of at least 1, got " + quoteToken(text));
  return *n;
}

// 0 is a valid seed, so whether one was given is told by the optional in Options, not by the
// value.
std::uint64_t seedOf(const std::string& text) {
  auto n = parseNumber<std::uint64_t>(text);
  if (!n) throw UsageError("--seed needs a whole number of at least 0, got " + quoteToken(text));
  return *n;
}

// Shared by both save-moving options, hence the name passed in for the message. Only an empty name
// is refused; the file itself is not looked at here.
std::string saveFile(const char* option, const std::string& file) {
  if (file.empty()) throw UsageError(std::string(option) + " needs a file");
  return file;
}

// clang-format off
constexpr OptionRow<Options> kOptions[] = {
    {.name = "(no options)", .help = "play in a window", .apply = nullptr},
    {.name = "--headless", .help = "run without a window",
     .apply = [](Options& o, const Value&) { o.headless = true; }},
    {.name = "--frames", .value = "N", .help = "run N frames (frame 0 is the start-up frame), then stop",
     .apply = [](Options& o, const Value& v) { o.frames = frameCount(*v); }},
    {.name = "--seed", .value = "S", .help = "deterministic random stream",
     .apply = [](Options& o, const Value& v) { o.seed = seedOf(*v); }},
    {.name = "--save-dir", .value = "DIR",
     .help = "where default1.ini lives (default: the system's preference folder;\n"
             "installed, $XDG_DATA_HOME/delve or ~/.local/share/delve)",
     .apply = [](Options& o, const Value& v) {
       if (v->empty()) throw UsageError("--save-dir needs a folder");
       o.saveDir = *v;
     }},
    {.name = "--script", .value = "FILE",
     .help = "scripted input: '<frame> press|move|release <x> <y>',\n'<frame> key back down|up', '<frame> key a up'",
     .apply = [](Options& o, const Value& v) { o.scriptFile = *v; }},
    {.name = "--autoplay", .value = "STRATEGY",
     .help = "a player robot that acts only by touching the screen: it taps the\n"
             "monster, sells its ore, spends miles on gear and buildings,\n"
             "mines when a key is ready, spends crystals on rewards, pets,\n"
             "potions and accessories, rebirths when the run stalls, and\n"
             "looks at the menu now and then (pages it opens are only noted).\n"
             "Strategies: balanced (default), idle (never taps), tapper\n"
             "(about six taps a second), hoarder (spends only on the weapon)",
     .apply = [](Options& o, const Value& v) {
       // Set before the value is looked at, so a bare --autoplay turns the robot on and leaves
       // `strategy` at its default.
       o.autoplay = true;
       if (!v) return;
       // Checked while parsing, so a mistyped name stops the program with the list of known
       // strategies.
       if (!findStrategy(*v))
         throw UsageError("--autoplay: unknown strategy " + quoteToken(*v) + " (" + strategyNames() + ")");
       o.strategy = *v;
     },
     .attached = true},
    {.name = "--dump", .value = "FILE", .help = "after the last frame, write the state and what was drawn as JSON",
     .apply = [](Options& o, const Value& v) { o.dumpFile = *v; }},
    {.name = "--screenshot", .value = "FILE", .help = "after the last frame, write it as a 720x1280 PNG",
     .apply = [](Options& o, const Value& v) { o.screenshotFile = *v; }},
    {.name = "--assets", .value = "DIR",
     .help = "where the pictures and sounds are (default: next to the program,\n"
             "or ../share/delve/assets from it when installed)",
     .apply = [](Options& o, const Value& v) { o.assetDir = *v; }},
    {.name = "--export-save", .value = "FILE", .help = "write the save (default1.ini of the save folder) to FILE and exit",
     .apply = [](Options& o, const Value& v) { o.exportSave = saveFile("--export-save", *v); }},
    {.name = "--import-save", .value = "FILE",
     .help = "check that FILE is a save the game loads, install it as the save\n"
             "(the save it replaces is kept as default1.ini.bak) and exit;\n"
             "close the game first, or its next save replaces it again",
     .apply = [](Options& o, const Value& v) { o.importSave = saveFile("--import-save", *v); }},
    {.name = "--version", .help = "the version and the commit it was built from",
     .apply = [](Options& o, const Value&) { o.version = true; }},
    {.name = "--help", .help = "this text", .apply = [](Options& o, const Value&) { o.help = true; }, .alias = "-h"},
};
// clang-format on

}  // namespace

std::string usageText() {
  return usageText<Options>("delve", "", kOptions);
}

Options parseCommandLine(const std::vector<std::string>& args) {
  Options o;
  parseOptions<Options>(kOptions, args, o);
  if (o.exportSave || o.importSave) {
    // With both save options given, export is the one named, and the first entry below then
    // reports --import-save as the conflict.
    const char* mover = o.exportSave ? "--export-save" : "--import-save";
    // The options that make no sense when nothing is played. --save-dir is deliberately absent
    // from the list, since it chooses the folder whose save is moved. The first given entry, in
    // this order, is the one reported.
    const std::pair<bool, const char*> runOptions[] = {{o.exportSave && o.importSave, "--import-save"},
                                                       {o.headless, "--headless"},
                                                       {o.frames.has_value(), "--frames"},
                                                       {o.seed.has_value(), "--seed"},
                                                       {o.scriptFile.has_value(), "--script"},
                                                       {o.autoplay, "--autoplay"},
                                                       {o.dumpFile.has_value(), "--dump"},
                                                       {o.screenshotFile.has_value(), "--screenshot"}};
    for (const auto& [given, name] : runOptions)
      if (given)
        throw UsageError(std::string(mover) + " moves the save and plays nothing: it takes no " + name);
  }
  // Comes after the save check, so --export-save with --headless is told about the conflict and
  // not about a missing --frames.
  if (o.headless && !o.frames) throw UsageError("--headless needs --frames N");
  return o;
}

// Each line becomes at most one event: "10 press 300 500" is a press at (300, 500) on frame 10.
// The first bad line throws, so no partial script is returned.
std::vector<ScriptEvent> parseScript(const std::string& text) {
  std::vector<ScriptEvent> events;
  std::istringstream in(text);
  std::string line;
  int lineNumber = 0;
  while (std::getline(in, line)) {
    // Counted before blank and comment lines are skipped, so the number in an error matches the
    // line in the file.
    ++lineNumber;
    // Cut before the line is split, so a comment may follow an event on the same line without
    // adding to its word count.
    if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
    std::istringstream words(line);
    std::vector<std::string> w;
    for (std::string word; words >> word;) w.push_back(word);
    if (w.empty()) continue;
    // Builds the error and leaves the throw to the caller, which keeps each exit visible where it
    // happens.
    auto fail = [&](const std::string& what) -> UsageError {
      return UsageError("script line " + std::to_string(lineNumber) + ": " + what);
    };
    ScriptEvent e;
    auto frame = parseNumber<std::int64_t>(w[0]);
    if (!frame || *frame < 0) throw fail(quoteToken(w[0]) + " is not a frame number");
    e.frame = *frame;
    static const std::map<std::string, ScriptEvent::Type> kTouches = {
        {"press", ScriptEvent::Press}, {"move", ScriptEvent::Move}, {"release", ScriptEvent::Release}};
    // Must precede the lookup of w[1], which a line holding only a frame number does not have.
    if (w.size() < 2) throw fail("missing action after the frame number");
    if (auto touch = kTouches.find(w[1]); touch != kTouches.end()) {
      if (w.size() != 4) throw fail(w[1] + " needs exactly two coordinates");
      auto x = parseNumber<double>(w[2]), y = parseNumber<double>(w[3]);
      // Infinity and NaN are numbers to a double, but no place on the screen.
      if (!x || !y || !std::isfinite(*x) || !std::isfinite(*y))
        throw fail("bad coordinates " + quoteToken(w[2]) + " " + quoteToken(w[3]));
      e.type = touch->second;
      e.x = *x;
      e.y = *y;
    } else if (w[1] == "key") {
      if (w.size() != 4) throw fail("key needs a key name and down or up");
      if (w[2] == "back" && w[3] == "down")
        e.type = ScriptEvent::BackDown;
      else if (w[2] == "back" && w[3] == "up")
        e.type = ScriptEvent::BackUp;
      else if (w[2] == "a" && w[3] == "up")
        e.type = ScriptEvent::AUp;
      else
        throw fail("unknown key event " + quoteToken(w[2]) + " " + quoteToken(w[3]) +
                   " (back down, back up, a up)");
    } else {
      throw fail("unknown action " + quoteToken(w[1]) + " (press, move, release, key)");
    }
    events.push_back(e);
  }
  // Lines may be written in any order. The sort has to be stable: a press and a release on the
  // same frame must keep their order in the script, which std::sort would not promise.
  std::stable_sort(events.begin(), events.end(),
                   [](const ScriptEvent& a, const ScriptEvent& b) { return a.frame < b.frame; });
  return events;
}

}  // namespace delve
