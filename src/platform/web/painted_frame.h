// One frame as the page redraws it: the calls recorded, and for each call that paints, where it may
// paint (never short of it), the pixels that it surely covers in opaque colour (never more), and
// whether a call drawn later hides it whole. A hidden call shows nothing of itself, so the page
// neither compares nor draws it, and drawing the rest gives the same picture.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "platform/catalogue.h"
#include "platform/recording_canvas.h"

namespace delve {

// True for a picture of which every pixel is wholly opaque.
using OpaquePictures = std::function<bool(const SpriteInfo&)>;

class PaintedFrame {
 public:
  struct Call {
    RecordingCanvas::Call recorded;  // into the lists of drawn()
    std::optional<Rect> clip;        // as the frame set it
    Rect paints;                     // whole units, inside the clip
    std::optional<Rect> covers;      // whole units, inside `paints`
    bool hidden = false;             // inside what a later call covers
    std::size_t key = 0;             // equal calls have equal keys
  };

  // Where the frame is drawn. place() must follow each drawing, before the frame is compared or
  // drawn again.
  RecordingCanvas& canvas() { return drawn_; }
  const RecordingCanvas& drawn() const { return drawn_; }
  void place(const Catalogue& catalogue, const OpaquePictures& opaque);

  // The calls that paint, in the order drawn; hidden ones too.
  const std::vector<Call>& calls() const { return calls_; }
  bool same(const Call& mine, const PaintedFrame& other, const Call& theirs) const;
  // Makes the call again on `target`, without its clip.
  void draw(const Call& call, Canvas& target) const;

 private:
  RecordingCanvas drawn_;
  std::vector<Call> calls_;
};

}  // namespace delve
