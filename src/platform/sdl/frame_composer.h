// Keeps the picture of the last frame in a texture the size of the canvas and brings it up to date
// with each new frame by drawing again only what changed: the canvas is cut into bands across its
// width, and a band is drawn again only when the calls that touch it differ from last time (the
// battle area changes every frame, the open panel seldom). Whatever an opaque picture drawn later
// hides entirely is neither drawn nor read, and what no frame has named for a while is let go. A
// composed picture has exactly the pixels of the whole frame drawn afresh.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/recording_canvas.h"
#include "platform/sdl/sdl_canvas.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace delve {

class FrameComposer {
 public:
  static constexpr int kBandHeight = 32;
  // Pictures and texts that no frame has named for this many frames (3 seconds) are let go.
  static constexpr int kForgetAfter = 90;

  // Draws with `canvas`, whose renderer is `renderer`, into a texture of `format` (an
  // SDL_PixelFormatEnum) and the given size. Where the renderer cannot draw into textures, every
  // changed frame is drawn whole on the renderer's own target instead.
  FrameComposer(SDL_Renderer* renderer, SdlCanvas& canvas, std::uint32_t format, int width, int height);
  ~FrameComposer();
  FrameComposer(const FrameComposer&) = delete;
  FrameComposer& operator=(const FrameComposer&) = delete;

  // Brings the picture up to date with the frame; false when nothing on it changed.
  bool compose(const RecordingCanvas& frame);
  // The composed picture, or null when frames go straight to the renderer's target.
  SDL_Texture* picture() const { return picture_; }
  // Reads one picture that the last frame names but does not show (hidden, or off the picture), so
  // that it is ready when it comes into view; false when none is left to read.
  bool readAhead();
  // How many rows the last compose() drew.
  int redrawnRows() const { return redrawnRows_; }

 private:
  struct Item {
    RecordingCanvas::Call call;
    std::optional<Rect> clip;  // as recorded
    Rect area;                 // the pixels it may touch, inside its clip and the picture
    bool scaled = false;
  };
  struct Span {
    int top, bottom;  // rows
  };

  void collect(const RecordingCanvas& frame);
  void hideCovered(const RecordingCanvas& frame);
  std::vector<Span> changedSpans(const RecordingCanvas& frame) const;
  bool sameBand(int band, const RecordingCanvas& frame) const;
  void draw(const RecordingCanvas& frame, const Span& span);

  SDL_Renderer* renderer_;
  SdlCanvas& canvas_;
  SDL_Texture* picture_ = nullptr;
  int width_, height_;
  bool composedOnce_ = false;
  std::uint64_t composed_ = 0;  // frames so far
  std::vector<Item> items_;
  RecordingCanvas shown_;            // the frame on the picture now
  std::vector<Item> shownItems_;     // and its items
  std::vector<std::string> unread_;  // pictures the last frame names but does not show
  int redrawnRows_ = 0;
};

}  // namespace delve
