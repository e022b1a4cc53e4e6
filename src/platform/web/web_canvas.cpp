/*
 * Turns drawing calls into calls on the page's 2D context. Pictures and fonts go to the page by
 * number, which is their place in the catalogue's arrays, so both sides must count them in the
 * same order. Opacity is settled here: nothing visible is sent at zero or below, and the rest is
 * held to 1 at most. A name the catalogue lacks is reported once and does not stop the frame.
 */
#include "platform/web/web_canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/web/page.h"

namespace delve {
namespace {

// Red goes in the high byte: {18, 16, 24} packs to 0x121018.
int rgbOf(Color c) {
  return (c.r << 16) | (c.g << 8) | c.b;
}

}  // namespace

WebCanvas::WebCanvas(const Catalogue& catalogue) : catalogue_(catalogue) {
  for (std::size_t i = 0; i < catalogue.sprites().size(); ++i)
    opaque_.push_back(delve_page_picture_opaque(int(i)) != 0);
}

bool WebCanvas::opaque(const SpriteInfo& picture) const {
  // The number is the distance from the array's start, so the reference must be to an entry of
  // this catalogue, not to a copy.
  const std::size_t i = std::size_t(&picture - catalogue_.sprites().data());
  return i < opaque_.size() && opaque_[i];
}

void WebCanvas::warnOnce(const std::string& what) {
  if (warned_.insert(what).second) std::fprintf(stderr, "delve: %s\n", what.c_str());
}

void WebCanvas::begin() {
  delve_page_unclip();
  delve_page_clear(kBackground.r, kBackground.g, kBackground.b);
}

void WebCanvas::sprite(std::string_view nameView, int frame, double x, double y, double rotation,
                       double opacity, SpritePart part) {
  const SpriteInfo* info = catalogue_.sprite(nameView);
  // An unknown name goes on even at zero opacity, so that it is still reported.
  if (opacity <= 0 && info) return;
  bool drawn = false;
  if (info) {
    const int frames = std::max(1, info->frames);
    // Wraps in both directions: of 4 frames, 5 becomes 1, and -1 stays -1 after the first
    // remainder, then becomes 3.
    frame = ((frame % frames) + frames) % frames;
    double w = info->width, h = info->height;
    if (part.width) w = std::clamp(*part.width, 0.0, w);
    if (part.height) h = std::clamp(*part.height, 0.0, h);
    // A part cut down to nothing leaves here, before `drawn` is looked at, or it would show as a
    // missing picture.
    if (w <= 0 || h <= 0) return;
    const int picture = int(info - catalogue_.sprites().data());
    drawn = delve_page_sprite(picture, double(frame * info->width), info->width, info->height, std::ceil(w),
                              std::ceil(h), x - info->originX, y - info->originY, rotation, info->originX,
                              info->originY, std::clamp(opacity, 0.0, 1.0)) != 0;
  }
  if (!drawn) {
    // A missing picture shows as a magenta box so that it is seen, never as a crash.
    warnOnce("missing picture '" + std::string(nameView) + "'");
    const double w = info ? info->width : 40, h = info ? info->height : 40;
    const double ox = info ? info->originX : 0, oy = info ? info->originY : 0;
    rect({x - ox, y - oy, w, h}, {255, 0, 255}, opacity);
  }
}

void WebCanvas::text(std::string_view fontView, std::string_view textView, double x, double y, Align align,
                     Color color, double opacity, double maxWidth) {
  const FontInfo* info = catalogue_.font(fontView);
  if (!info) {
    warnOnce("missing font '" + std::string(fontView) + "'");
    return;
  }
  if (opacity <= 0 || textView.empty()) return;
  // Outlined text as the window draws it: a dark rim under light text; under dark text a thinner
  // light one, so that the text still reads as dark.
  int rimWidth = 0, rimRgb = 0;
  if (info->outline > 0) {
    const bool darkText = color.r + color.g + color.b < 200;
    // An outline of 4 gives dark text a rim of 2; an outline of 1 would halve to 0, so the rim is
    // kept at 1.
    rimWidth = darkText ? std::max(1, info->outline / 2) : info->outline;
    rimRgb = darkText ? rgbOf({255, 255, 255}) : rgbOf({20, 16, 24});
  }
  const int font = int(info - catalogue_.fonts().data());
  delve_page_text(font, std::string(textView).c_str(), x, y, static_cast<int>(align), rgbOf(color),
                  std::clamp(opacity, 0.0, 1.0), maxWidth, rimWidth, rimRgb);
}

void WebCanvas::rect(const Rect& r, Color color, double opacity) {
  if (opacity <= 0) return;
  delve_page_rect(r.x, r.y, r.w, r.h, rgbOf(color), std::clamp(opacity, 0.0, 1.0));
}

void WebCanvas::clip(std::optional<Rect> region) {
  if (!region) {
    delve_page_unclip();
    return;
  }
  // Whole units outwards, as the window's renderer clips.
  const double left = std::floor(region->x), top = std::floor(region->y);
  delve_page_clip(left, top, std::ceil(region->w), std::ceil(region->h));
}

}  // namespace delve
