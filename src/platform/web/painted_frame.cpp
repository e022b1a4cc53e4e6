#include "platform/web/painted_frame.h"

#include <algorithm>
#include <cmath>

#include "platform/web/rects.h"

namespace delve {
namespace {

// Antialiased edges and positions rounded to whole units reach this far beyond a call's box.
constexpr double kMargin = 2;

bool whole(double v) {
  return v == std::floor(v);
}

// The units that a box may touch: itself when its edges lie on whole units (nothing is rounded or
// smoothed there), else whole units outwards with the margin.
Rect unitsAround(const Rect& r, bool exact) {
  if (exact && whole(r.x) && whole(r.y) && whole(r.w) && whole(r.h)) return r;
  const double left = std::floor(r.x - kMargin), top = std::floor(r.y - kMargin);
  return {left, top, std::ceil(r.x + r.w + kMargin) - left, std::ceil(r.y + r.h + kMargin) - top};
}

std::size_t codePoints(std::string_view text) {
  return std::size_t(std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

// A picture counts whole (a part only shrinks it, and a missing picture shows as a box of its full
// size); turned, as the circle it turns in.
Rect spritePaints(const SpriteInfo* info, const DrawnSprite& s) {
  const double w = info ? info->width : 40, h = info ? info->height : 40;
  const double ox = info ? info->originX : 0, oy = info ? info->originY : 0;
  if (s.rotation == 0) return unitsAround({s.x - ox, s.y - oy, w, h}, true);
  const double r = std::hypot(std::max(ox, w - ox), std::max(oy, h - oy));
  return unitsAround({s.x - r, s.y - r, 2 * r, 2 * r}, false);
}

// Glyphs of our fonts are at most about one em wide and the line about one and a half.
Rect textPaints(const Catalogue& catalogue, const DrawnText& t) {
  const FontInfo* font = catalogue.font(t.font);
  const double size = font ? font->size : 40, rim = font ? font->outline : 0;
  double width = double(codePoints(t.text)) * size * 1.2 + 2 * rim;
  if (t.maxWidth > 0) width = std::min(width, t.maxWidth);
  const double left = t.align == Align::Center  ? t.x - width / 2
                      : t.align == Align::Right ? t.x - width
                                                : t.x;
  return unitsAround({left, t.y, width, size * 1.6 + 2 * rim}, false);
}

// An opaque picture drawn at full opacity, unturned, on whole units and cut (if at all) to whole
// units covers its box: no target rounds or smooths it anywhere.
std::optional<Rect> spriteCovers(const SpriteInfo* info, const DrawnSprite& s, const OpaquePictures& opaque) {
  if (!info || s.opacity < 1 || s.rotation != 0 || !opaque(*info)) return std::nullopt;
  const double w = s.part.width ? std::clamp(*s.part.width, 0.0, info->width * 1.0) : info->width;
  const double h = s.part.height ? std::clamp(*s.part.height, 0.0, info->height * 1.0) : info->height;
  const Rect box{s.x - info->originX, s.y - info->originY, w, h};
  if (w <= 0 || h <= 0 || !whole(box.x) || !whole(box.y) || !whole(w) || !whole(h)) return std::nullopt;
  return box;
}

// A fill at full opacity covers the whole units inside it.
std::optional<Rect> rectCovers(const DrawnRect& r) {
  if (r.opacity < 1) return std::nullopt;
  const double left = std::ceil(r.rect.x), top = std::ceil(r.rect.y);
  const double right = std::floor(r.rect.x + r.rect.w), bottom = std::floor(r.rect.y + r.rect.h);
  if (right <= left || bottom <= top) return std::nullopt;
  return Rect{left, top, right - left, bottom - top};
}

std::size_t keyOf(double a, double b, double c) {
  const std::hash<double> h;
  return h(a) * 31 + h(b) * 17 + h(c);
}

}  // namespace

void PaintedFrame::place(const Catalogue& catalogue, const OpaquePictures& opaque) {
  calls_.clear();
  std::optional<Rect> clip;
  for (const RecordingCanvas::Call& recorded : drawn_.calls()) {
    Call call{recorded, clip, {}, std::nullopt, false, 0};
    switch (recorded.type) {
      case RecordingCanvas::Call::Clip:
        clip = drawn_.clips()[recorded.index];
        continue;
      case RecordingCanvas::Call::Sprite: {
        const DrawnSprite& s = drawn_.sprites()[recorded.index];
        // A call of no opacity (a faded monster, an overlay at rest) leaves the picture as it is.
        if (s.opacity <= 0) continue;
        const SpriteInfo* info = catalogue.sprite(s.name);
        call.paints = spritePaints(info, s);
        call.covers = spriteCovers(info, s, opaque);
        call.key = std::hash<std::string_view>{}(s.name) ^
                   keyOf(s.x, s.y, s.frame + s.rotation * 7 + s.opacity * 13);
        break;
      }
      case RecordingCanvas::Call::Text: {
        const DrawnText& t = drawn_.texts()[recorded.index];
        if (t.opacity <= 0 || t.text.empty()) continue;
        call.paints = textPaints(catalogue, t);
        call.key = std::hash<std::string_view>{}(t.text) ^ keyOf(t.x, t.y, t.opacity + t.color.r);
        break;
      }
      case RecordingCanvas::Call::Fill: {
        const DrawnRect& r = drawn_.rects()[recorded.index];
        if (r.opacity <= 0) continue;
        call.paints = unitsAround(r.rect, true);
        call.covers = rectCovers(r);
        call.key = keyOf(r.rect.x, r.rect.y, r.rect.w + r.rect.h * 3 + r.opacity);
        break;
      }
    }
    call.key ^= std::size_t(recorded.type);
    if (clip) {
      const std::optional<Rect> inside = intersection(call.paints, snappedClip(*clip));
      if (!inside) continue;
      call.paints = *inside;
      if (call.covers) call.covers = intersection(*call.covers, snappedClip(*clip));
    }
    calls_.push_back(call);
  }
  // From the front back: what opaque covers drawn later hold whole never shows.
  std::vector<Rect> covers;
  for (auto call = calls_.rbegin(); call != calls_.rend(); ++call) {
    call->hidden = heldBy(call->paints, covers);
    if (!call->hidden && call->covers) covers.push_back(*call->covers);
  }
}

bool PaintedFrame::same(const Call& mine, const PaintedFrame& other, const Call& theirs) const {
  if (mine.recorded.type != theirs.recorded.type || mine.clip != theirs.clip) return false;
  switch (mine.recorded.type) {
    case RecordingCanvas::Call::Sprite:
      return drawn_.sprites()[mine.recorded.index] == other.drawn_.sprites()[theirs.recorded.index];
    case RecordingCanvas::Call::Text:
      return drawn_.texts()[mine.recorded.index] == other.drawn_.texts()[theirs.recorded.index];
    case RecordingCanvas::Call::Fill:
      return drawn_.rects()[mine.recorded.index] == other.drawn_.rects()[theirs.recorded.index];
    case RecordingCanvas::Call::Clip:
      break;
  }
  return false;
}

void PaintedFrame::draw(const Call& call, Canvas& target) const {
  drawn_.replay(call.recorded, target);
}

}  // namespace delve
