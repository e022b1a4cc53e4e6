// What the page's redrawing does with rectangles.
#pragma once

#include <algorithm>
#include <cmath>
#include <optional>
#include <span>
#include <vector>

#include "platform/canvas.h"

namespace delve {

inline std::optional<Rect> intersection(const Rect& a, const Rect& b) {
  const double left = std::max(a.x, b.x), top = std::max(a.y, b.y);
  const double right = std::min(a.x + a.w, b.x + b.w), bottom = std::min(a.y + a.h, b.y + b.h);
  if (right <= left || bottom <= top) return std::nullopt;
  return Rect{left, top, right - left, bottom - top};
}

inline Rect unionOf(const Rect& a, const Rect& b) {
  const double left = std::min(a.x, b.x), top = std::min(a.y, b.y);
  return {left, top, std::max(a.x + a.w, b.x + b.w) - left, std::max(a.y + a.h, b.y + b.h) - top};
}

inline bool contains(const Rect& outer, const Rect& inner) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
         inner.y + inner.h <= outer.y + outer.h;
}

// A clip as both canvases apply it: its corner rounded down, its size rounded up.
inline Rect snappedClip(const Rect& r) {
  return {std::floor(r.x), std::floor(r.y), std::ceil(r.w), std::ceil(r.h)};
}

// What of `region` lies outside `hole` (which lies inside it): up to four bands.
inline void around(const Rect& region, const Rect& hole, std::vector<Rect>& parts) {
  const double right = region.x + region.w, bottom = region.y + region.h;
  const double holeRight = hole.x + hole.w, holeBottom = hole.y + hole.h;
  if (hole.y > region.y) parts.push_back({region.x, region.y, region.w, hole.y - region.y});
  if (holeBottom < bottom) parts.push_back({region.x, holeBottom, region.w, bottom - holeBottom});
  if (hole.x > region.x) parts.push_back({region.x, hole.y, hole.x - region.x, hole.h});
  if (holeRight < right) parts.push_back({holeRight, hole.y, right - holeRight, hole.h});
}

// What of `region` none of `holes` holds, as rectangles that do not overlap; none when they hold it
// all. Gives up (no answer) past `most` pieces: the caller then takes it as not held.
inline std::optional<std::vector<Rect>> outside(const Rect& region, std::span<const Rect> holes,
                                                std::size_t most) {
  std::vector<Rect> pieces{region}, cut;
  for (const Rect& hole : holes) {
    cut.clear();
    for (const Rect& piece : pieces)
      if (const std::optional<Rect> inside = intersection(piece, hole))
        around(piece, *inside, cut);
      else
        cut.push_back(piece);
    if (cut.size() > most) return std::nullopt;
    pieces.swap(cut);
    if (pieces.empty()) break;
  }
  return pieces;
}

// Whether `holes` together hold all of `region`.
inline bool heldBy(const Rect& region, std::span<const Rect> holes) {
  // A few pieces are enough for our screens' covers; past them the answer is a safe "no".
  const std::optional<std::vector<Rect>> left = outside(region, holes, 16);
  return left && left->empty();
}

}  // namespace delve
