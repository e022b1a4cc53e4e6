#include "desktop/command_line.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>

#include "robot/strategy.h"

namespace delve {

std::string usageText() {
  return "usage: delve [options]\n"
         "  (no options)          play in a window\n"
         "  --headless            run without a window\n"
         "  --frames N            run N frames (frame 0 is the start-up frame), then stop\n"
         "  --seed S              deterministic random stream\n"
         "  --save-dir DIR        where default1.ini lives (default: the system's preference folder;\n"
         "                        installed, $XDG_DATA_HOME/delve or ~/.local/share/delve)\n"
         "  --script FILE         scripted input: '<frame> press|move|release <x> <y>',\n"
         "                        '<frame> key back down|up', '<frame> key a up'\n"
         "  --autoplay[=STRATEGY] a player robot that acts only by touching the screen: it taps the\n"
         "                        monster, sells its ore, spends miles on gear and buildings,\n"
         "                        mines when a key is ready, spends crystals on rewards, pets,\n"
         "                        potions and accessories, rebirths when the run stalls, and\n"
         "                        looks at the menu now and then (pages it opens are only noted).\n"
         "                        Strategies: balanced (default), idle (never taps), tapper\n"
         "                        (about six taps a second), hoarder (spends only on the weapon)\n"
         "  --dump FILE           after the last frame, write the state and what was drawn as JSON\n"
         "  --screenshot FILE     after the last frame, write it as a 720x1280 PNG\n"
         "  --assets DIR          where the pictures and sounds are (default: next to the program,\n"
         "                        or ../share/delve/assets from it when installed)\n"
         "  --export-save FILE    write the save (default1.ini of the save folder) to FILE and exit\n"
         "  --import-save FILE    check that FILE is a save the game loads, install it as the save\n"
         "                        (the save it replaces is kept as default1.ini.bak) and exit;\n"
         "                        close the game first, or its next save replaces it again\n"
         "  --version             the version and the commit it was built from\n"
         "  --help                this text\n";
}

Options parseCommandLine(const std::vector<std::string>& args) {
  Options o;
  auto value = [&](std::size_t& i) -> const std::string& {
    if (i + 1 >= args.size()) throw UsageError(args[i] + " needs a value");
    return args[++i];
  };
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--headless") {
      o.headless = true;
    } else if (a == "--help" || a == "-h") {
      o.help = true;
    } else if (a == "--version") {
      o.version = true;
    } else if (a == "--autoplay") {
      o.autoplay = true;
    } else if (a.rfind("--autoplay=", 0) == 0) {
      o.autoplay = true;
      o.strategy = a.substr(std::string("--autoplay=").size());
      if (!findStrategy(o.strategy))
        throw UsageError("--autoplay: unknown strategy " + quoteToken(o.strategy) + " (" + strategyNames() +
                         ")");
    } else if (a == "--frames") {
      auto n = parseNumber<std::int64_t>(value(i));
      if (!n || *n < 1)
        throw UsageError("--frames needs a whole number of at least 1, got " + quoteToken(args[i]));
      o.frames = *n;
    } else if (a == "--seed") {
      auto n = parseNumber<std::uint64_t>(value(i));
      if (!n) throw UsageError("--seed needs a whole number of at least 0, got " + quoteToken(args[i]));
      o.seed = *n;
    } else if (a == "--save-dir") {
      o.saveDir = value(i);
      if (o.saveDir->empty()) throw UsageError("--save-dir needs a folder");
    } else if (a == "--script") {
      o.scriptFile = value(i);
    } else if (a == "--dump") {
      o.dumpFile = value(i);
    } else if (a == "--screenshot") {
      o.screenshotFile = value(i);
    } else if (a == "--assets") {
      o.assetDir = value(i);
    } else if (a == "--export-save" || a == "--import-save") {
      (a == "--export-save" ? o.exportSave : o.importSave) = value(i);
      if (args[i].empty()) throw UsageError(a + " needs a file");
    } else {
      throw UsageError("unknown argument " + quoteToken(a) + " (see --help)");
    }
  }
  if (o.exportSave || o.importSave) {
    const char* mover = o.exportSave ? "--export-save" : "--import-save";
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
  if (o.headless && !o.frames) throw UsageError("--headless needs --frames N");
  return o;
}

std::vector<ScriptEvent> parseScript(const std::string& text) {
  std::vector<ScriptEvent> events;
  std::istringstream in(text);
  std::string line;
  int lineNumber = 0;
  while (std::getline(in, line)) {
    ++lineNumber;
    if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
    std::istringstream words(line);
    std::vector<std::string> w;
    for (std::string word; words >> word;) w.push_back(word);
    if (w.empty()) continue;
    auto fail = [&](const std::string& what) -> UsageError {
      return UsageError("script line " + std::to_string(lineNumber) + ": " + what);
    };
    ScriptEvent e;
    auto frame = parseNumber<std::int64_t>(w[0]);
    if (!frame || *frame < 0) throw fail(quoteToken(w[0]) + " is not a frame number");
    e.frame = *frame;
    static const std::map<std::string, ScriptEvent::Type> kTouches = {
        {"press", ScriptEvent::Press}, {"move", ScriptEvent::Move}, {"release", ScriptEvent::Release}};
    if (w.size() < 2) throw fail("missing action after the frame number");
    if (auto touch = kTouches.find(w[1]); touch != kTouches.end()) {
      if (w.size() != 4) throw fail(w[1] + " needs exactly two coordinates");
      auto x = parseNumber<double>(w[2]), y = parseNumber<double>(w[3]);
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
  std::stable_sort(events.begin(), events.end(),
                   [](const ScriptEvent& a, const ScriptEvent& b) { return a.frame < b.frame; });
  return events;
}

}  // namespace delve
