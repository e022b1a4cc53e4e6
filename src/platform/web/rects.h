// What the page's redrawing does with rectangles.
#pragma once

#include <algorithm>
#include <cmath>
#include <optional>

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

}  // namespace delve
