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

  // Where the picture is kept between frames.
  enum class Keep {
    OnTarget,   // the renderer's own target keeps its pixels (a software renderer on a surface)
    InTexture,  // a texture of the picture's size, where the renderer can draw into textures
  };
  struct Span {
    int top, bottom;  // rows
  };

  // Draws with `canvas`, whose renderer is `renderer`, a picture of the given size, kept in a
  // texture of `format` (an SDL_PixelFormatEnum) or on the renderer's target. Where the renderer
  // cannot draw into textures, every changed frame is drawn whole on its target instead.
  FrameComposer(SDL_Renderer* renderer, SdlCanvas& canvas, std::uint32_t format, int width, int height,
                Keep keep);
  ~FrameComposer();
  FrameComposer(const FrameComposer&) = delete;
  FrameComposer& operator=(const FrameComposer&) = delete;

  // Brings the picture up to date with the frame; false when nothing on it changed.
  bool compose(const RecordingCanvas& frame);
  // The picture's pixels were lost: the next frame is drawn whole.
  void forget() { composedOnce_ = false; }
  // The composed picture when it is kept in a texture, else null.
  SDL_Texture* picture() const { return picture_; }
  // Reads the pictures that the last frame names but does not show (hidden, or off the picture) in
  // the background, so that they are ready when they come into view; false when all are in.
  bool readAhead();
  // The rows that the last compose() drew, top to bottom.
  const std::vector<Span>& drawnSpans() const { return drawn_; }
  int redrawnRows() const;

 private:
  struct Item {
    RecordingCanvas::Call call;
    std::optional<Rect> clip;  // as recorded
    Rect area;                 // the pixels it may touch, inside its clip and the picture
    bool scaled = false;
  };

  void collect(const RecordingCanvas& frame);
  void hideCovered(const RecordingCanvas& frame);
  std::vector<Span> changedSpans(const RecordingCanvas& frame) const;
  bool sameBand(int band, const RecordingCanvas& frame) const;
  void draw(const RecordingCanvas& frame, const Span& span);

  SDL_Renderer* renderer_;
  SdlCanvas& canvas_;
  SDL_Texture* picture_ = nullptr;
  bool byBands_ = false;  // the picture keeps its pixels: only changed bands are drawn
  int width_, height_;
  bool composedOnce_ = false;
  std::uint64_t composed_ = 0;  // frames so far
  std::vector<Item> items_;
  RecordingCanvas shown_;            // the frame on the picture now
  std::vector<Item> shownItems_;     // and its items
  std::vector<std::string> unread_;  // pictures the last frame names but does not show
  std::vector<Span> drawn_;
};

}  // namespace delve
