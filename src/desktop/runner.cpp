#include "desktop/runner.h"

#include <cstdio>
#include <fstream>

#include "core/number_text.h"
#include "desktop/asset_folder.h"
#include "desktop/save_commands.h"
#include "game/game_client.h"
#include "platform/headless_shell.h"
#include "platform/local/backends.h"
#include "platform/local/folder_storage.h"
#include "platform/local/seeded_random.h"
#include "platform/sdl/screenshot.h"
#include "platform/sdl/sdl_system.h"
#include "platform/sdl/sdl_window.h"
#include "robot/autoplayer.h"

namespace delve {
namespace {

class RuntimeError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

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
class ScriptPlayer : public Companion {
 public:
  explicit ScriptPlayer(std::vector<ScriptEvent> events) : events_(std::move(events)) {}
  void beforeFrame(Game& game) override {
    const std::int64_t frame = game.lastFrame() + 1;
    while (next_ < events_.size() && events_[next_].frame <= frame) game.apply(events_[next_++]);
  }

 private:
  std::vector<ScriptEvent> events_;
  std::size_t next_ = 0;
};

// What a run needs besides its backends: the options, the assets and the script's events.
struct Run {
  const Options& options;
  AssetFolder assets;
  const Catalogue& catalogue;
  std::vector<ScriptEvent> script;
};

// One run of the game as a shell drives it: the script and the player robot go along with each
// frame, the frame limit ends it, and the dump and the screenshot are taken of its last frame.
class Session {
 public:
  Session(const Run& run, Platform platform)
      : run_(run), client_(platform), script_(run.script), autoplayer_(*findStrategy(run.options.strategy)) {
    const Options& o = run.options;
    client_.add(script_);
    if (o.autoplay) client_.add(autoplayer_);
    if (o.frames) client_.stopAfter(*o.frames);
    if (o.dumpFile) client_.game().sounds().record();
  }

  GameClient& client() { return client_; }

  // The end of the run: a save that cannot be lost, then the dump and the screenshot asked for.
  // A run that stopped because it could not go on ends with its reason instead.
  void finish(const RecordingCanvas& lastFrame) {
    const Options& o = run_.options;
    const System& system = client_.game().platform().system;
    if (!system.failure().empty()) throw RuntimeError(system.failure());
    client_.game().context().saveFile.settle();
    if (o.dumpFile) {
      std::ofstream out(*o.dumpFile);
      out << client_.report(lastFrame) << "\n";
      if (!out) throw RuntimeError("cannot write " + *o.dumpFile);
    }
    if (o.screenshotFile) {
      std::string error = writeScreenshot(lastFrame, run_.catalogue, run_.assets.path, *o.screenshotFile);
      if (!error.empty()) throw RuntimeError(error);
    }
  }

 private:
  const Run& run_;
  GameClient client_;
  ScriptPlayer script_;
  Autoplayer autoplayer_;
};

int runHeadless(const Run& run) {
  const Options& o = run.options;
  FolderStorage storage(saveFolder(o, run.assets.installed));
  SeededRandom random(o.seed);
  Backends backends(run.catalogue, storage, random);
  Session session(run, backends.platform());
  HeadlessShell shell;
  shell.run(session.client());
  session.finish(shell.lastFrame());
  Game& game = session.client().game();
  const Wp1& s = game.wp1();
  std::printf("frame %lld: floor %s, deepest %s, miles %s, crystals %s\n",
              static_cast<long long>(game.lastFrame()), num(s.stage).c_str(), num(s.highstage).c_str(),
              amountText(s.money).c_str(), num(s.crystal).c_str());
  return 0;
}

int runWindow(const Run& run) {
  const Options& o = run.options;
  FolderStorage storage(saveFolder(o, run.assets.installed));
  SdlWindow window(run.catalogue, run.assets.path, loadWindowPlace(storage));
  SeededRandom random(o.seed);
  WindowSystem system;
  Backends backends(run.catalogue, storage, random);
  backends.use(window.audio()).use(system);
  // The robot's taps on the social rewards open no page on the player's screen.
  if (!o.autoplay) backends.use(window.browser());
  Session session(run, backends.platform());
  window.run(session.client());
  session.finish(window.lastFrame());
  // Only after a run that played: a game that stopped at start-up writes nothing in the save folder.
  if (WriteResult kept = saveWindowPlace(storage, window.place()); !kept)
    std::fprintf(stderr, "delve: could not keep the window's place in %s: %s\n",
                 storage.where(kSettingsFileName).c_str(), kept.reason.c_str());
  return 0;
}

}  // namespace

int runGame(const Options& o) {
  try {
    const AssetFolder assets = findAssetFolder(o.assetDir);
    if (o.exportSave || o.importSave) {
      FolderStorage saves(saveFolder(o, assets.installed));
      return o.exportSave ? exportSaveTo(saves, *o.exportSave) : importSaveFrom(saves, *o.importSave);
    }
    const Catalogue catalogue = Catalogue::load(assets.path + "/catalogue.txt");
    Run run{o, assets, catalogue,
            o.scriptFile ? parseScript(readScript(*o.scriptFile)) : std::vector<ScriptEvent>{}};
    SdlLibraries libraries;
    return o.headless ? runHeadless(run) : runWindow(run);
  } catch (const UsageError&) {
    throw;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "delve: %s\n", e.what());
    if (!o.headless && !o.exportSave && !o.importSave) showFailureBox(e.what());
    return 1;
  }
}

}  // namespace delve
