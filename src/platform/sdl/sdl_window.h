// The game's window: a resizable window showing the 720 x 1280 canvas letterboxed, its sound and its
// browser, and the event loop that paces frames at 30 a second. Mouse and touch are the finger,
// Escape (or the phone's back key) the back key, the A key the A key; F11 and Alt+Enter switch
// between the window and full screen (letterboxed the same way).
#pragma once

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

namespace delve {

class SdlCanvas;
class FrameComposer;
class SdlAudio;
class SdlBrowser;

class SdlWindow {
 public:
  // Opens the window, where it was last time when `place` is given (fitted onto the displays that
  // exist now), else fitting the screen; throws std::runtime_error with SDL's reason when it cannot.
  SdlWindow(const Catalogue& catalogue, const std::string& assetDir,
            const std::optional<WindowPlace>& place = std::nullopt);
  ~SdlWindow();
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  Audio& audio();
  Browser& browser();

  // Runs frames until the client is finished or the window is closed. Time away (minimised, hidden,
  // in the background) never counts: no frames run then, and the clock starts again on return.
  void run(ShellClient& client);
  // The last frame that ran, as it was drawn.
  const RecordingCanvas& lastFrame() const { return frame_; }
  // Where the window is now, to be opened there next time.
  WindowPlace place();
  bool fullscreen() const;
  void setFullscreen(bool fullscreen);

 private:
  // Notes the windowed place after a move or a resize, unless it is full screen or maximised.
  void noteWindowedPlace();
  // Shows the composed picture; `windowChanged` when the window's pixels may have been lost.
  void present(bool windowChanged);

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<SdlCanvas> screen_;
  std::unique_ptr<FrameComposer> composer_;
  // The software renderer draws on the window's own pixels, which keep the last frame between
  // presents; other renderers' back buffers must be filled anew for each.
  bool keepsPixels_ = false;
  bool presented_ = false;
  std::unique_ptr<SdlAudio> audio_;
  std::unique_ptr<SdlBrowser> browser_;
  RecordingCanvas frame_;
  WindowPlace windowed_;  // the window's place when it last was an ordinary window
};

}  // namespace delve
