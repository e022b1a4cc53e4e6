// The game's window: a resizable window showing the 720 x 1280 canvas letterboxed, its sound and its
// browser, and the event loop that paces frames at 30 a second. Mouse and touch are the finger,
// Escape (or the phone's back key) the back key, the A key the A key; F11 and Alt+Enter switch
// between the window and full screen (letterboxed the same way).
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/audio.h"
#include "platform/catalogue.h"
#include "platform/recording_canvas.h"
#include "platform/sdl/window_place.h"
#include "platform/services.h"
#include "platform/shell.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_FPoint;

namespace delve {

class SdlCanvas;
class FrameComposer;
class PictureReader;
class WindowSurface;
class SdlAudio;
class SdlBrowser;

class SdlWindow {
 public:
  // The window opens when it runs, where it was last time when `place` is given (fitted onto the
  // displays that exist then), else fitting the screen: run() throws std::runtime_error with SDL's
  // reason when it cannot.
  SdlWindow(const Catalogue& catalogue, const std::string& assetDir,
            const std::optional<WindowPlace>& place = std::nullopt);
  ~SdlWindow();
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  Audio& audio();
  Browser& browser();

  // Runs frames until the client is finished or the window is closed. While the window is
  // minimised or hidden its frames go on, as play time counts on the desktop, but nothing is drawn
  // or shown. Time in the background (a phone's system may end the app there) never counts: no
  // frames run then, and the clock starts again on return.
  void run(ShellClient& client);
  // The last frame that ran, as it was drawn.
  const RecordingCanvas& lastFrame() const { return frame_; }
  // How many frames were shown so far.
  std::uint64_t presents() const { return presents_; }
  // Where the window is now, to be opened there next time.
  WindowPlace place();
  bool fullscreen() const;
  void setFullscreen(bool fullscreen);

 private:
  void open();
  // Notes the windowed place after a move or a resize, unless it is full screen or maximised.
  void noteWindowedPlace();
  // Shows the composed picture; `windowChanged` when the window's pixels may have been lost.
  void present(bool windowChanged);
  // A place in the window as a place on the canvas.
  SDL_FPoint toCanvas(int x, int y) const;

  const Catalogue& catalogue_;
  std::string assetDir_;
  std::optional<WindowPlace> lastPlace_;  // where the window was last time
  std::unique_ptr<PictureReader> reader_;
  std::unique_ptr<SdlAudio> audio_;
  std::unique_ptr<SdlBrowser> browser_;
  SDL_Window* window_ = nullptr;
  // The window draws through a renderer (a GPU's), or on its own pixels with SDL's software
  // drawing.
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<WindowSurface> surface_;
  std::unique_ptr<SdlCanvas> screen_;
  std::unique_ptr<FrameComposer> composer_;
  std::uint64_t presents_ = 0;
  RecordingCanvas frame_;
  WindowPlace windowed_;  // the window's place when it last was an ordinary window
};

}  // namespace delve
