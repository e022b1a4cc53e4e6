#include "platform/sdl/sdl_window.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <set>
#include <stdexcept>
#include <vector>

#include "platform/sdl/frame_composer.h"
#include "platform/sdl/frame_pacer.h"
#include "platform/sdl/picture_reader.h"
#include "platform/sdl/sdl_audio.h"
#include "platform/sdl/sdl_browser.h"
#include "platform/sdl/sdl_canvas.h"
#include "platform/sdl/window_renderer.h"
#include "platform/sdl/window_surface.h"

namespace delve {
namespace {

bool isBackKey(SDL_Keycode key) {
  return key == SDLK_ESCAPE || key == SDLK_AC_BACK;
}

bool isFullscreenKey(const SDL_KeyboardEvent& key) {
  const SDL_Keycode code = key.keysym.sym;
  return !key.repeat && (code == SDLK_F11 || ((code == SDLK_RETURN || code == SDLK_KP_ENTER) &&
                                              (key.keysym.mod & KMOD_ALT) != 0));
}

std::vector<DisplayArea> displayAreas() {
  std::vector<DisplayArea> areas;
  for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(i, &usable) == 0)
      areas.push_back({usable.x, usable.y, usable.w, usable.h});
  }
  return areas;
}

// bench/window_cpu times the launch to the first frame on the screen: it sets
// DELVE_REPORT_FIRST_PRESENT and reads the moment from stderr, on the clock it started us by.
void reportFirstPresent() {
  if (!std::getenv("DELVE_REPORT_FIRST_PRESENT")) return;
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  std::fprintf(stderr, "first present at monotonic %.6f\n", double(now.tv_sec) + double(now.tv_nsec) / 1e9);
}

}  // namespace

SdlWindow::SdlWindow(const Catalogue& catalogue, const std::string& assetDir,
                     const std::optional<WindowPlace>& place)
    : catalogue_(catalogue),
      assetDir_(assetDir),
      lastPlace_(place),
      reader_(std::make_unique<PictureReader>(assetDir)),
      audio_(std::make_unique<SdlAudio>(catalogue, assetDir, SdlAudio::Open::Later)),
      browser_(std::make_unique<SdlBrowser>()) {}

void SdlWindow::open() {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
    throw std::runtime_error(std::string("cannot open a window: ") + SDL_GetError());
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (lastPlace_) {
    windowed_ = fitToDisplays(*lastPlace_, displayAreas());
    if (windowed_.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window_ = SDL_CreateWindow("Delve", windowed_.x, windowed_.y, windowed_.width, windowed_.height, flags);
  } else {
    SDL_Rect usable{0, 0, 720, 1280};
    SDL_GetDisplayUsableBounds(0, &usable);
    const int height = std::max(320, std::min(1280, usable.h - 40));
    const int width = height * 720 / 1280;
    window_ = SDL_CreateWindow("Delve", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
  }
  if (!window_) throw std::runtime_error(std::string("cannot open a window: ") + SDL_GetError());
  noteWindowedPlace();
  PictureReader::Pixels icon = PictureReader::read(assetDir_ + "/app_icon.png");
  if (SDL_Surface* s = icon.argb.empty()
                           ? nullptr
                           : SDL_CreateRGBSurfaceWithFormatFrom(icon.argb.data(), icon.width, icon.height, 32,
                                                                icon.width * 4, SDL_PIXELFORMAT_BGRA32)) {
    SDL_SetWindowIcon(window_, s);
    SDL_FreeSurface(s);
  }
  renderer_ = createAcceleratedRenderer(window_);
  if (!renderer_) surface_ = WindowSurface::open(window_, kCanvasWidth, kCanvasHeight);
  if (!renderer_ && !surface_) renderer_ = SDL_CreateRenderer(window_, -1, 0);
  if (!renderer_ && !surface_) {
    SDL_DestroyWindow(window_);
    window_ = nullptr;  // not again when the window is let go
    throw std::runtime_error(std::string("cannot draw in the window: ") + SDL_GetError());
  }
  Uint32 format = SDL_PIXELFORMAT_RGB888;
  if (surface_) {
    format = surface_->format();
    screen_ = std::make_unique<SdlCanvas>(surface_->renderer(), catalogue_, assetDir_, format, reader_.get());
    screen_->drawOn(surface_->picture());
    composer_ = std::make_unique<FrameComposer>(surface_->renderer(), *screen_, format, kCanvasWidth,
                                                kCanvasHeight, FrameComposer::Keep::OnTarget);
  } else {
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_RenderSetLogicalSize(renderer_, kCanvasWidth, kCanvasHeight);
    // Pictures in the window's own pixel format copy to it without conversion.
    const Uint32 window = SDL_GetWindowPixelFormat(window_);
    if (window != SDL_PIXELFORMAT_UNKNOWN && !SDL_ISPIXELFORMAT_INDEXED(window) &&
        SDL_BITSPERPIXEL(window) == 32)
      format = window;
    screen_ = std::make_unique<SdlCanvas>(renderer_, catalogue_, assetDir_, format, reader_.get());
    composer_ = std::make_unique<FrameComposer>(renderer_, *screen_, format, kCanvasWidth, kCanvasHeight,
                                                FrameComposer::Keep::InTexture);
  }
}

SdlWindow::~SdlWindow() {
  audio_.reset();
  composer_.reset();
  screen_.reset();
  surface_.reset();
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
}

Audio& SdlWindow::audio() {
  return *audio_;
}
Browser& SdlWindow::browser() {
  return *browser_;
}

bool SdlWindow::fullscreen() const {
  return window_ && (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
}

void SdlWindow::noteWindowedPlace() {
  if (!window_ || (SDL_GetWindowFlags(window_) &
                   (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_MAXIMIZED | SDL_WINDOW_MINIMIZED)) != 0)
    return;
  SDL_GetWindowPosition(window_, &windowed_.x, &windowed_.y);
  SDL_GetWindowSize(window_, &windowed_.width, &windowed_.height);
  // The place of the window's frame, which is what a new window's place sets: the place of its
  // inside would move the window down by its title bar at every start.
  int top = 0, left = 0;
  if (SDL_GetWindowBordersSize(window_, &top, &left, nullptr, nullptr) == 0) {
    windowed_.x -= left;
    windowed_.y -= top;
  }
}

WindowPlace SdlWindow::place() {
  noteWindowedPlace();
  WindowPlace now = windowed_;
  now.fullscreen = fullscreen();
  return now;
}

void SdlWindow::setFullscreen(bool fullscreen) {
  if (!window_ || fullscreen == this->fullscreen()) return;
  noteWindowedPlace();
  if (SDL_SetWindowFullscreen(window_, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
    std::fprintf(stderr, "delve: cannot switch to %s: %s\n", fullscreen ? "full screen" : "the window",
                 SDL_GetError());
    return;
  }
  // Not every system gives the window back its place and size; the ones it had are ours to restore.
  if (!fullscreen) {
    SDL_SetWindowSize(window_, windowed_.width, windowed_.height);
    SDL_SetWindowPosition(window_, windowed_.x, windowed_.y);
  }
}

void SdlWindow::present(bool windowChanged) {
  if (surface_) {
    surface_->present(composer_->drawnSpans(), windowChanged);
  } else {
    // A renderer's back buffer keeps nothing between presents: the bars beside a letterboxed
    // canvas show the background, and the picture is copied whole (a renderer that cannot keep
    // one had the frame drawn on its back buffer).
    if (SDL_Texture* picture = composer_->picture()) {
      SDL_SetRenderDrawColor(renderer_, SdlCanvas::kBackground.r, SdlCanvas::kBackground.g,
                             SdlCanvas::kBackground.b, 255);
      SDL_RenderClear(renderer_);
      SDL_RenderCopy(renderer_, picture, nullptr, nullptr);
    }
    SDL_RenderPresent(renderer_);
  }
  if (presents_++ == 0) {
    reportFirstPresent();
    // The sound device opens once the first frame is on the screen, not before it.
    audio_->openDevice();
  }
}

SDL_FPoint SdlWindow::toCanvas(int x, int y) const {
  // A renderer's logical size already turns SDL's places into the canvas's.
  return surface_ ? surface_->toCanvas(x, y) : SDL_FPoint{float(x), float(y)};
}

void SdlWindow::run(ShellClient& client) {
  bool firstRan = false;
  if (!window_) {
    // The first frame runs before the window opens, and the pictures it names are read while SDL
    // opens it, the topmost (the start-up cover) first, as many as the canvas keeps.
    if (!client.finished()) {
      client.frame();
      client.draw(frame_);
      const auto& sprites = frame_.sprites();
      std::set<std::string> asked;
      std::size_t bytes = 0;
      for (auto it = sprites.rbegin(); it != sprites.rend(); ++it) {
        const SpriteInfo* info = catalogue_.sprite(it->name);
        if (!info || !asked.insert(it->name).second) continue;
        if ((bytes += SdlCanvas::pictureBytes(*info)) > SdlCanvas::kPictureBudget) break;
        reader_->ask(it->name);
      }
      firstRan = true;
    }
    open();
  }
  FramePacer pacer(30);
  bool running = true, paused = false, seen = true, fingerDown = false, redraw = true, undrawn = false;
  while (running && (firstRan || !client.finished())) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
      switch (e.type) {
        case SDL_QUIT:
        case SDL_APP_TERMINATING:
          client.leaving();
          running = false;
          break;
        case SDL_APP_WILLENTERBACKGROUND:
          client.leaving();
          paused = true;
          break;
        case SDL_APP_DIDENTERFOREGROUND:
          paused = false;
          pacer.restart();
          break;
        case SDL_WINDOWEVENT:
          switch (e.window.event) {
            case SDL_WINDOWEVENT_MINIMIZED:
            case SDL_WINDOWEVENT_HIDDEN:
              seen = false;
              break;
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_SHOWN:
            case SDL_WINDOWEVENT_MAXIMIZED:
            case SDL_WINDOWEVENT_EXPOSED:
              seen = true;
              redraw = true;
              break;
            case SDL_WINDOWEVENT_SIZE_CHANGED:
            case SDL_WINDOWEVENT_DISPLAY_CHANGED:
              if (surface_) surface_->windowChanging();
              redraw = true;
              noteWindowedPlace();
              break;
            case SDL_WINDOWEVENT_MOVED:
              noteWindowedPlace();
              break;
            default:
              break;
          }
          break;
        // Touches reach us as mouse events too (SDL synthesises them), so the finger is the mouse.
        case SDL_MOUSEBUTTONDOWN:
          if (e.button.button == SDL_BUTTON_LEFT) {
            const SDL_FPoint at = toCanvas(e.button.x, e.button.y);
            client.press(double(at.x), double(at.y));
            fingerDown = true;
          }
          break;
        case SDL_MOUSEMOTION:
          if (fingerDown) {
            const SDL_FPoint at = toCanvas(e.motion.x, e.motion.y);
            client.move(double(at.x), double(at.y));
          }
          break;
        case SDL_MOUSEBUTTONUP:
          if (e.button.button == SDL_BUTTON_LEFT && fingerDown) {
            const SDL_FPoint at = toCanvas(e.button.x, e.button.y);
            client.release(double(at.x), double(at.y));
            fingerDown = false;
          }
          break;
        case SDL_KEYDOWN:
          if (isBackKey(e.key.keysym.sym)) client.holdKey(Key::Back, true);
          if (isFullscreenKey(e.key)) setFullscreen(!fullscreen());
          break;
        case SDL_KEYUP:
          if (isBackKey(e.key.keysym.sym)) client.holdKey(Key::Back, false);
          if (e.key.keysym.sym == SDLK_a) client.releaseKey(Key::A);
          break;
        default:
          break;
      }
    }
    if (!running) break;
    if (paused) {
      // Time away never counts: wait for the app to come back, then start the clock from now.
      SDL_WaitEventTimeout(nullptr, 200);
      continue;
    }
    if (firstRan) {
      firstRan = false;
    } else {
      client.frame();
      undrawn = true;
    }
    if (!seen) {
      // Nobody can see the window: the frame runs, and nothing is drawn, composed or shown.
      pacer.waitForNextFrame();
      continue;
    }
    if (undrawn) client.draw(frame_);
    undrawn = false;
    if (surface_ && !surface_->prepare()) composer_->forget();
    // Only what changed is drawn again, and a frame that looks like the last is not presented at
    // all: rendering, not the game, is what costs a window its CPU.
    if (composer_->compose(frame_) || redraw) present(redraw);
    redraw = false;
    // Pictures that the frame names but hides (under the start-up cover, say) are read in the
    // background, ready when they show.
    if (presents_ > 0) composer_->readAhead();
    pacer.waitForNextFrame();
  }
  // The last frame is what the run leaves behind, seen or not.
  if (undrawn) client.draw(frame_);
}

}  // namespace delve
