#include "app/runner.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "app/autoplay.h"
#include "app/dump.h"
#include "app/game.h"
#include "core/number_text.h"
#include "platform/headless/recording_canvas.h"
#include "platform/local/folder_storage.h"
#include "platform/local/local_services.h"
#include "platform/local/seeded_random.h"
#include "platform/sdl/screenshot.h"
#include "platform/sdl/sdl_system.h"
#include "platform/sdl/sdl_window.h"

namespace delve {
namespace {

class RuntimeError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The assets next to the program (the build tree), or where an install puts them beside bin/.
struct AssetPlace {
  std::string folder;
  bool installed = false;
};

AssetPlace findAssetDir() {
  const std::string base = programFolder();
  if (std::filesystem::exists(base + "assets/catalogue.txt")) return {base + "assets", false};
  if (std::filesystem::exists(base + "../share/delve/assets/catalogue.txt"))
    return {base + "../share/delve/assets", true};
  throw RuntimeError("cannot find the game's assets next to the program (" + base + "assets) nor in " + base +
                     "../share/delve/assets");
}

// An installed game keeps its save where desktop programs keep their data; a run from the build
// tree keeps the folder that it always had.
std::string saveFolder(const Options& o, bool installed) {
  if (o.saveDir) return *o.saveDir;
  return installed ? userDataFolder("delve") : preferenceFolder("delve", "delve");
}

std::string readScript(const std::string& file) {
  // Far more than any script needs, and little enough to hold: /dev/zero is no script.
  constexpr std::size_t kMaxScriptBytes = std::size_t{16} << 20;
  const ReadResult script = readWholeFile(file, kMaxScriptBytes, false);
  if (script.isMissing()) throw UsageError("--script: no file " + quoteToken(file));
  if (script.isUnreadable())
    throw UsageError("--script: cannot read " + quoteToken(file) + ": " + script.reason);
  if (script.isTooLarge())
    throw UsageError("--script: " + quoteToken(file) + " is too large (at most 16 MiB)");
  return std::string(script.bytes.begin(), script.bytes.end());
}

// Feeds the script's events of each frame, before the frame runs.
class ScriptPlayer {
 public:
  explicit ScriptPlayer(std::vector<ScriptEvent> events) : events_(std::move(events)) {}
  void beforeFrame(Game& game, std::int64_t frame) {
    while (next_ < events_.size() && events_[next_].frame <= frame) game.apply(events_[next_++]);
  }

 private:
  std::vector<ScriptEvent> events_;
  std::size_t next_ = 0;
};

// One run of the game as a shell drives it: the script and the autoplayer before each frame, the
// frame limit and the quit, and the dump and the screenshot at the end.
class Session : public ShellClient {
 public:
  Session(const Options& o, std::string assets, const std::vector<ScriptEvent>& script, Platform platform,
          const System& system)
      : options_(o),
        assetDir_(std::move(assets)),
        system_(system),
        game_(platform),
        script_(script),
        autoplayer_(*findStrategy(o.strategy)) {}

  void press(double x, double y) override { game_.press(x, y); }
  void move(double x, double y) override { game_.drag(x, y); }
  void release(double x, double y) override { game_.release(x, y); }
  void holdKey(Key key, bool held) override {
    if (key == Key::Back) game_.holdBack(held);
  }
  void releaseKey(Key key) override { game_.releaseKey(key); }

  void frame(Canvas& canvas) override {
    advance();
    game_.draw(canvas);
  }
  // Runs the next frame without drawing it.
  void advance() {
    script_.beforeFrame(game_, game_.lastFrame() + 1);
    if (options_.autoplay) autoplayer_.beforeFrame(game_);
    game_.frame();
  }
  void leaving() override { game_.saveNow(); }
  bool finished() const override {
    return system_.quitRequested() || (options_.frames && game_.lastFrame() + 1 >= *options_.frames);
  }

  // The end of the run: a save that cannot be lost, then the dump and the screenshot asked for.
  // A run that stopped because it could not go on ends with its reason instead.
  void finish(const RecordingCanvas& lastFrame, const Catalogue& catalogue) {
    if (!system_.failure().empty()) throw RuntimeError(system_.failure());
    game_.context().saveFile.settle();
    if (options_.dumpFile) {
      std::ofstream out(*options_.dumpFile);
      out << dumpState(game_, lastFrame).dump(2) << "\n";
      if (!out) throw RuntimeError("cannot write " + *options_.dumpFile);
    }
    if (options_.screenshotFile) {
      std::string error = writeScreenshot(lastFrame, catalogue, assetDir_, *options_.screenshotFile);
      if (!error.empty()) throw RuntimeError(error);
    }
  }

  Game& game() { return game_; }

 private:
  const Options& options_;
  std::string assetDir_;
  const System& system_;
  Game game_;
  ScriptPlayer script_;
  Autoplayer autoplayer_;
};

// What a run needs besides its backends: the options, the assets and the script's events.
struct Run {
  const Options& options;
  std::string assetDir;
  bool installed = false;
  const Catalogue& catalogue;
  std::vector<ScriptEvent> script;
};

int runHeadless(const Run& run) {
  const Options& o = run.options;
  FolderStorage storage(saveFolder(o, run.installed));
  SeededRandom random(o.seed);
  QuietBackends backends;
  Session session(o, run.assetDir, run.script, backends.platform(storage, random, run.catalogue),
                  backends.system);
  // Nobody looks at a headless run's frames but at the last, and only for a dump or a screenshot.
  RecordingCanvas canvas;
  while (!session.finished()) session.advance();
  if (o.dumpFile || o.screenshotFile) session.game().draw(canvas);
  session.finish(canvas, run.catalogue);
  const Wp1& s = session.game().wp1();
  std::printf("frame %lld: floor %s, deepest %s, miles %s, crystals %s\n",
              static_cast<long long>(session.game().lastFrame()), num(s.stage).c_str(),
              num(s.highstage).c_str(), amountText(s.money).c_str(), num(s.crystal).c_str());
  return 0;
}

int runWindow(const Run& run) {
  const Options& o = run.options;
  SdlWindow window(run.catalogue, run.assetDir);
  FolderStorage storage(saveFolder(o, run.installed));
  SeededRandom random(o.seed);
  NoAds ads;
  NoGameServices services;
  WindowSystem system;
  // The robot's taps on the social rewards open no page on the player's screen.
  LastAddressBrowser robotBrowser;
  Browser& browser = o.autoplay ? robotBrowser : window.browser();
  Session session(o, run.assetDir, run.script,
                  Platform{window.audio(), storage, random, ads, services, browser, system, run.catalogue},
                  system);
  window.run(session);
  session.finish(window.lastFrame(), run.catalogue);
  return 0;
}

}  // namespace

int runGame(const Options& o) {
  try {
    const AssetPlace place = o.assetDir ? AssetPlace{*o.assetDir} : findAssetDir();
    const std::string& assetDir = place.folder;
    const Catalogue catalogue = Catalogue::load(assetDir + "/catalogue.txt");
    Run run{o, assetDir, place.installed, catalogue,
            o.scriptFile ? parseScript(readScript(*o.scriptFile)) : std::vector<ScriptEvent>{}};
    SdlLibraries libraries;
    return o.headless ? runHeadless(run) : runWindow(run);
  } catch (const UsageError&) {
    throw;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "delve: %s\n", e.what());
    if (!o.headless) showFailureBox(e.what());
    return 1;
  }
}

}  // namespace delve
