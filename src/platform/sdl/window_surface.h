// The window's pixels for SDL's software renderer, without a copy of the whole canvas at each
// present: the canvas draws on a picture of the canvas's size that lies in the window's own pixels
// whenever the window shows it unscaled, and only the rows a frame changed are sent to the screen.
// A window of another size keeps the picture in memory of its own and gets it scaled into the
// window, letterboxed, with linear filtering.
#pragma once

#include <SDL.h>

#include <memory>
#include <vector>

#include "platform/sdl/frame_composer.h"

namespace delve {

class WindowSurface {
 public:
  // Null when the window has no pixels of its own to draw on (a system where SDL reaches the screen
  // only through a renderer).
  static std::unique_ptr<WindowSurface> open(SDL_Window* window, int width, int height);
  ~WindowSurface();
  WindowSurface(const WindowSurface&) = delete;
  WindowSurface& operator=(const WindowSurface&) = delete;

  // Draws on the picture.
  SDL_Renderer* renderer() const { return renderer_; }
  SDL_Surface* picture() const { return picture_; }
  std::uint32_t format() const { return picture_->format->format; }
  // The window's pixels are about to be made anew (its size or its screen changed): the picture
  // moves out of them while they still exist.
  void windowChanging();
  // Before a frame is drawn: puts the picture where the window's present size wants it. False when
  // its pixels were lost (the window made anew unannounced): it must be drawn again whole.
  bool prepare();
  // Shows the picture's rows on the screen; all of it, and the bars beside it, when `whole`.
  void present(const std::vector<FrameComposer::Span>& rows, bool whole);
  // A place in the window, in its own units, as a place on the canvas.
  SDL_FPoint toCanvas(int x, int y) const;
  // True while the picture lies in the window's own pixels.
  bool inWindow() const { return inWindow_; }

 private:
  WindowSurface(SDL_Window* window, int width, int height, Uint32 format);
  // Points the picture at other pixels, with its rows copied there when `keep`.
  void moveTo(void* pixels, int pitch, bool keep);
  void toOwn(bool keep);
  // Where the picture goes in a window of the given size, letterboxed.
  SDL_Rect placeIn(int width, int height) const;

  SDL_Window* window_;
  std::vector<Uint32> own_;  // the picture's pixels while the window does not hold them
  bool inWindow_ = false;
  SDL_Surface* picture_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  bool pushWhole_ = true;  // the window's pixels are new to the screen
};

}  // namespace delve
