#include "app/runner.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "app/autoplay.h"
#include "app/dump.h"
#include "app/game.h"
#include "core/number_text.h"
#include "platform/headless/fake_services.h"
#include "platform/headless/folder_storage.h"
#include "platform/headless/headless_platform.h"
#include "platform/headless/recording_canvas.h"
#include "platform/headless/seeded_random.h"
#include "platform/sdl/frame_pacer.h"
#include "platform/sdl/screenshot.h"
#include "platform/sdl/sdl_audio.h"
#include "platform/sdl/sdl_browser.h"
#include "platform/sdl/sdl_canvas.h"
#include "platform/sdl/window_renderer.h"

namespace delve {
namespace {

class RuntimeError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

std::string findAssetDir() {
  std::string base;
  if (char* path = SDL_GetBasePath()) {
    base = path;
    SDL_free(path);
  }
  for (const std::string& candidate : {base + "assets", base + "../share/delve/assets"})
    if (std::filesystem::exists(candidate + "/catalogue.txt")) return candidate;
  throw RuntimeError("cannot find the game's assets next to the program (" + base + "assets)");
}

std::string saveFolder(const Options& o) {
  if (o.saveDir) return *o.saveDir;
  char* path = SDL_GetPrefPath("delve", "delve");
  if (!path) throw RuntimeError(std::string("no folder for the save file: ") + SDL_GetError());
  std::string folder = path;
  SDL_free(path);
  return folder;
}

std::string readFile(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw UsageError("--script: cannot read '" + file + "'");
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Feeds the script's events of each frame, before the frame runs.
class ScriptPlayer {
 public:
  explicit ScriptPlayer(std::vector<ScriptEvent> events) : events_(std::move(events)) {}
  void beforeFrame(Game& game, std::int64_t frame) {
    while (next_ < events_.size() && events_[next_].frame <= frame) {
      const ScriptEvent& e = events_[next_++];
      switch (e.type) {
        case ScriptEvent::Press: game.press(e.x, e.y); break;
        case ScriptEvent::Move: game.drag(e.x, e.y); break;
        case ScriptEvent::Release: game.release(e.x, e.y); break;
        case ScriptEvent::BackDown: game.holdBack(true); break;
        case ScriptEvent::BackUp: game.holdBack(false); break;
        case ScriptEvent::AUp: game.releaseKey(Key::A); break;
      }
    }
  }

 private:
  std::vector<ScriptEvent> events_;
  std::size_t next_ = 0;
};

// What both kinds of run do around each frame and at the end.
struct Session {
  Session(const Options& o, const std::string& assets) : options(o), assetDir(assets) {
    if (o.scriptFile) script = std::make_unique<ScriptPlayer>(parseScript(readFile(*o.scriptFile)));
  }

  void beforeFrame(Game& game) {
    const std::int64_t frame = game.lastFrame() + 1;
    if (script) script->beforeFrame(game, frame);
    if (options.autoplay) autoplayer.beforeFrame(game);
  }

  bool done(const Game& game) const { return options.frames && game.lastFrame() + 1 >= *options.frames; }

  void finish(Game& game, const RecordingCanvas& lastFrame, const Catalogue& catalogue) {
    if (options.dumpFile) {
      std::ofstream out(*options.dumpFile);
      out << dumpState(game, lastFrame).dump(2) << "\n";
      if (!out) throw RuntimeError("cannot write " + *options.dumpFile);
    }
    if (options.screenshotFile) {
      std::string error = writeScreenshot(lastFrame, catalogue, assetDir, *options.screenshotFile);
      if (!error.empty()) throw RuntimeError(error);
    }
  }

  const Options& options;
  std::string assetDir;
  std::unique_ptr<ScriptPlayer> script;
  Autoplayer autoplayer;
};

int runHeadless(const Options& o, Session& session, Catalogue catalogue) {
  HeadlessPlatform backends(std::move(catalogue), std::make_unique<FolderStorage>(saveFolder(o)),
                            std::make_unique<SeededRandom>(o.seed));
  Game game(backends.platform());
  RecordingCanvas canvas;
  while (!session.done(game) && !backends.system.quitRequested()) {
    session.beforeFrame(game);
    game.frame(canvas);
  }
  session.finish(game, canvas, backends.catalogue);
  const Wp1& s = game.wp1();
  std::printf("frame %lld: floor %s, deepest %s, miles %s, crystals %s\n", static_cast<long long>(game.lastFrame()),
              num(s.stage).c_str(), num(s.highstage).c_str(), amountText(s.money).c_str(), num(s.crystal).c_str());
  return 0;
}

int runWindow(const Options& o, Session& session, const Catalogue& catalogue) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
    throw RuntimeError(std::string("cannot open a window: ") + SDL_GetError());
  SDL_Rect usable{0, 0, 720, 1280};
  SDL_GetDisplayUsableBounds(0, &usable);
  const int height = std::max(320, std::min(1280, usable.h - 40));
  const int width = height * 720 / 1280;
  SDL_Window* window = SDL_CreateWindow("Delve", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window) throw RuntimeError(std::string("cannot open a window: ") + SDL_GetError());
  if (SDL_Surface* icon = IMG_Load((session.assetDir + "/app_icon.png").c_str())) {
    SDL_SetWindowIcon(window, icon);
    SDL_FreeSurface(icon);
  }
  SDL_Renderer* renderer = createWindowRenderer(window);
  if (!renderer) throw RuntimeError(std::string("cannot draw in the window: ") + SDL_GetError());
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  SDL_RenderSetLogicalSize(renderer, 720, 1280);

  {
    SdlCanvas screen(renderer, catalogue, session.assetDir);
    SdlAudio audio(catalogue, session.assetDir);
    FolderStorage storage(saveFolder(o));
    SeededRandom random(o.seed);
    FakeAds ads;
    FakeGameServices services;
    SdlBrowser browser;
    LocalSystem system;
    Game game(Platform{audio, storage, random, ads, services, browser, system, catalogue});
    RecordingCanvas frame;
    FramePacer pacer(30);
    RecordingCanvas shown;  // the frame on the screen now
    bool running = true, paused = false, fingerDown = false, redraw = true;
    while (running && !session.done(game) && !system.quitRequested()) {
      SDL_Event e;
      while (SDL_PollEvent(&e)) {
        switch (e.type) {
          case SDL_QUIT:
          case SDL_APP_TERMINATING:
            game.saveNow();
            running = false;
            break;
          case SDL_APP_WILLENTERBACKGROUND:
            game.saveNow();
            paused = true;
            break;
          case SDL_APP_DIDENTERFOREGROUND:
            paused = false;
            pacer.restart();
            break;
          case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_MINIMIZED || e.window.event == SDL_WINDOWEVENT_HIDDEN) paused = true;
            if (e.window.event == SDL_WINDOWEVENT_RESTORED || e.window.event == SDL_WINDOWEVENT_SHOWN ||
                e.window.event == SDL_WINDOWEVENT_MAXIMIZED) {
              if (paused) pacer.restart();
              paused = false;
            }
            if (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) redraw = true;
            break;
          // Touches reach us as mouse events too (SDL synthesises them), so the finger is the mouse.
          case SDL_MOUSEBUTTONDOWN:
            if (e.button.button == SDL_BUTTON_LEFT) {
              game.press(e.button.x, e.button.y);
              fingerDown = true;
            }
            break;
          case SDL_MOUSEMOTION:
            if (fingerDown) game.drag(e.motion.x, e.motion.y);
            break;
          case SDL_MOUSEBUTTONUP:
            if (e.button.button == SDL_BUTTON_LEFT && fingerDown) {
              game.release(e.button.x, e.button.y);
              fingerDown = false;
            }
            break;
          case SDL_KEYDOWN:
            if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK) game.holdBack(true);
            break;
          case SDL_KEYUP:
            if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK) game.holdBack(false);
            if (e.key.keysym.sym == SDLK_a) game.releaseKey(Key::A);
            break;
          default:
            break;
        }
      }
      if (!running) break;
      if (paused) {
        // Time away never counts: wait for the window to come back, then start the clock from now.
        SDL_WaitEventTimeout(nullptr, 200);
        continue;
      }
      session.beforeFrame(game);
      game.frame(frame);
      // A frame that draws exactly what is already on the screen is not drawn again: rendering,
      // not the game, is what costs a window its CPU.
      if (redraw || !(frame == shown)) {
        frame.replay(screen);
        SDL_RenderPresent(renderer);
        shown = frame;
        redraw = false;
      }
      pacer.waitForNextFrame();
    }
    session.finish(game, frame, catalogue);
  }
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  return 0;
}

}  // namespace

int runGame(const Options& o) {
  try {
    const std::string assetDir = o.assetDir ? *o.assetDir : findAssetDir();
    Catalogue catalogue = Catalogue::load(assetDir + "/catalogue.txt");
    Session session(o, assetDir);
    IMG_Init(IMG_INIT_PNG);
    TTF_Init();
    int code = o.headless ? runHeadless(o, session, std::move(catalogue)) : runWindow(o, session, catalogue);
    TTF_Quit();
    IMG_Quit();
    SDL_Quit();
    return code;
  } catch (const UsageError&) {
    throw;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "delve: %s\n", e.what());
    return 1;
  }
}

}  // namespace delve
