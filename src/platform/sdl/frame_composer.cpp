/*
 * Turns each recorded frame into items, each a draw call with its clip and the pixels it may
 * touch, drops the covered ones, and compares the rest band by band with the items shown before to
 * find the rows to draw again. compose() runs these steps in that order, since each works on what
 * the one before left in items_. Only a frame that was drawn replaces shown_ and shownItems_, and
 * the two change together, because items hold indexes into the lists of their own frame.
 */
#include "platform/sdl/frame_composer.h"

#include <SDL.h>

#include <algorithm>

namespace delve {
namespace {

Rect intersect(const Rect& a, const Rect& b) {
  // When the two lie apart the size becomes 0 instead of negative: x from 0 to 10 and x from 20 to
  // 30 give left 20, right 10 and a width of 0, which empty() reports.
  const double left = std::max(a.x, b.x), top = std::max(a.y, b.y);
  const double right = std::min(a.x + a.w, b.x + b.w), bottom = std::min(a.y + a.h, b.y + b.h);
  return {left, top, std::max(0.0, right - left), std::max(0.0, bottom - top)};
}

bool empty(const Rect& r) {
  return r.w <= 0 || r.h <= 0;
}

// Shared edges count as inside, so an item exactly as large as a cover is hidden by it.
bool contains(const Rect& outer, const Rect& inner) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
         inner.y + inner.h <= outer.y + outer.h;
}

// Compares what the calls point at, not their indexes: an unchanged sprite may be number 3 in one
// frame and number 4 in the next, when another is drawn before it.
bool sameCall(const RecordingCanvas& a, const RecordingCanvas::Call& x, const RecordingCanvas& b,
              const RecordingCanvas::Call& y) {
  if (x.type != y.type) return false;
  switch (x.type) {
    case RecordingCanvas::Call::Sprite:
      return a.sprites()[x.index] == b.sprites()[y.index];
    case RecordingCanvas::Call::Text:
      return a.texts()[x.index] == b.texts()[y.index];
    case RecordingCanvas::Call::Fill:
      return a.rects()[x.index] == b.rects()[y.index];
    case RecordingCanvas::Call::Clip:
      break;
  }
  return false;
}

}  // namespace

FrameComposer::FrameComposer(SDL_Renderer* renderer, SdlCanvas& canvas, std::uint32_t format, int width,
                             int height, Keep keep)
    : renderer_(renderer), canvas_(canvas), width_(width), height_(height) {
  SDL_RendererInfo info;
  if (keep == Keep::InTexture && SDL_GetRendererInfo(renderer, &info) == 0 &&
      (info.flags & SDL_RENDERER_TARGETTEXTURE))
    picture_ = SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_TARGET, width, height);
  // In texture mode picture_ is still null when the renderer cannot draw into textures or the
  // creation failed. compose() then draws whole frames, since nothing would keep the bands it left
  // out.
  byBands_ = keep == Keep::OnTarget || picture_;
}

FrameComposer::~FrameComposer() {
  if (picture_) SDL_DestroyTexture(picture_);
}

// Carries the current clip along while walking the calls, so that each item can be drawn or
// skipped without the Clip calls before it. The items stay in drawing order, on which
// hideCovered() and sameBand() rely.
void FrameComposer::collect(const RecordingCanvas& frame) {
  items_.clear();
  unread_.clear();
  const Rect whole{0, 0, double(width_), double(height_)};
  std::optional<Rect> clip;
  for (const RecordingCanvas::Call& call : frame.calls()) {
    std::optional<SdlCanvas::Footprint> f;
    switch (call.type) {
      case RecordingCanvas::Call::Clip:
        clip = frame.clips()[call.index];
        continue;
      case RecordingCanvas::Call::Sprite:
        f = canvas_.footprint(frame.sprites()[call.index]);
        break;
      case RecordingCanvas::Call::Text:
        f = canvas_.footprint(frame.texts()[call.index]);
        break;
      case RecordingCanvas::Call::Fill:
        f = SdlCanvas::footprint(frame.rects()[call.index]);
        break;
    }
    if (!f) continue;
    Rect area = intersect(f->area, whole);
    if (clip) area = intersect(area, SdlCanvas::clipPixels(*clip));
    if (!empty(area))
      items_.push_back({call, clip, area, f->scaled});
    else if (call.type == RecordingCanvas::Call::Sprite)
      unread_.push_back(frame.sprites()[call.index].name);  // off the picture now, maybe not for long
  }
}

void FrameComposer::hideCovered(const RecordingCanvas& frame) {
  // From the front back: what lies wholly under an opaque cover drawn later never shows.
  std::vector<Rect> covers;
  std::vector<bool> hidden(items_.size(), false);
  for (std::size_t i = items_.size(); i-- > 0;) {
    const Item& item = items_[i];
    // Each cover is tested alone: an item that two covers hide only between them is still drawn.
    if (std::any_of(covers.begin(), covers.end(), [&](const Rect& c) { return contains(c, item.area); })) {
      hidden[i] = true;
      if (item.call.type == RecordingCanvas::Call::Sprite)
        unread_.push_back(frame.sprites()[item.call.index].name);
      // A hidden item adds no cover of its own: it lies inside the one that hides it, so whatever
      // it would hide is hidden already.
      continue;
    }
    std::optional<Rect> cover;
    if (item.call.type == RecordingCanvas::Call::Sprite)
      cover = canvas_.opaqueCover(frame.sprites()[item.call.index]);
    if (item.call.type == RecordingCanvas::Call::Fill)
      cover = SdlCanvas::opaqueCover(frame.rects()[item.call.index]);
    if (!cover) continue;
    // Only the part inside the item's clip and the picture can hide anything.
    Rect visible = intersect(*cover, item.area);
    if (!empty(visible)) covers.push_back(visible);
  }
  std::size_t kept = 0;
  for (std::size_t i = 0; i < items_.size(); ++i)
    if (!hidden[i]) items_[kept++] = items_[i];
  items_.resize(kept);
}

// Walks both item lists in step, skipping what does not touch the band. The band is the same when
// the touching items match pair by pair and both lists run out together, so two items that swapped
// places count as a change.
bool FrameComposer::sameBand(int band, const RecordingCanvas& frame) const {
  const double top = band * kBandHeight, bottom = top + kBandHeight;
  // Touching edges do not count: an item on rows 10 to 32 belongs to band 0 and not to band 1,
  // which starts at 32.
  auto touches = [&](const Item& item) { return item.area.y < bottom && item.area.y + item.area.h > top; };
  auto now = items_.begin(), before = shownItems_.begin();
  for (;;) {
    now = std::find_if(now, items_.end(), touches);
    before = std::find_if(before, shownItems_.end(), touches);
    if (now == items_.end() || before == shownItems_.end())
      return now == items_.end() && before == shownItems_.end();
    if (now->clip != before->clip || !sameCall(frame, now->call, shown_, before->call)) return false;
    ++now, ++before;
  }
}

std::vector<FrameComposer::Span> FrameComposer::changedSpans(const RecordingCanvas& frame) const {
  // Rounds up so that a partial last band counts: a height of 100 gives 131 / 32 = 4 bands, the
  // last with rows 96 to 100.
  const int bands = (height_ + kBandHeight - 1) / kBandHeight;
  std::vector<Span> spans;
  for (int b = 0; b < bands; ++b) {
    if (composedOnce_ && sameBand(b, frame)) continue;
    const int top = b * kBandHeight, bottom = std::min(height_, top + kBandHeight);
    if (!spans.empty() && spans.back().bottom == top)
      spans.back().bottom = bottom;
    else
      spans.push_back({top, bottom});
  }
  // A stretched picture is never cut by a span's edge, where SDL would sample it anew: the span
  // grows over it, and spans that meet become one.
  for (bool grew = true; grew;) {
    // Goes round again after any growth, because a span that grew over one stretched item may now
    // cut another that it did not reach before.
    grew = false;
    for (const Item& item : items_) {
      if (!item.scaled) continue;
      const int top = int(item.area.y), bottom = int(item.area.y + item.area.h);
      for (Span& s : spans)
        if (s.top < bottom && s.bottom > top && (top < s.top || bottom > s.bottom)) {
          // Grows to whole bands: an item on rows 50 to 130 turns a span of 64 to 96 into 32 to
          // 160.
          s.top = std::min(s.top, top / kBandHeight * kBandHeight);
          s.bottom =
              std::min(height_, std::max(s.bottom, (bottom + kBandHeight - 1) / kBandHeight * kBandHeight));
          grew = true;
        }
    }
    // Grown spans may overlap, and the merge needs them sorted by top; left apart, shared rows
    // would be drawn and counted twice.
    std::sort(spans.begin(), spans.end(), [](const Span& a, const Span& b) { return a.top < b.top; });
    std::vector<Span> merged;
    for (const Span& s : spans)
      if (!merged.empty() && s.top <= merged.back().bottom)
        merged.back().bottom = std::max(merged.back().bottom, s.bottom);
      else
        merged.push_back(s);
    spans.swap(merged);
  }
  return spans;
}

void FrameComposer::draw(const RecordingCanvas& frame, const Span& span) {
  const Rect rows{0, double(span.top), double(width_), double(span.bottom - span.top)};
  // The rows are cleared first, so every item that touches them must be drawn again, changed or
  // not.
  canvas_.clearArea(rows);
  for (const Item& item : items_) {
    if (item.area.y >= span.bottom || item.area.y + item.area.h <= span.top) continue;
    // Cutting the clip to the span protects the rows outside it, where a translucent item drawn a
    // second time would blend twice.
    canvas_.clip(item.clip ? intersect(SdlCanvas::clipPixels(*item.clip), rows) : rows);
    // The item's clip is already set, cut to the span.
    if (item.call.type != RecordingCanvas::Call::Clip) frame.replay(item.call, canvas_);
  }
  canvas_.clip(std::nullopt);
}

bool FrameComposer::compose(const RecordingCanvas& frame) {
  drawn_.clear();
  canvas_.keep(frame);
  if (++composed_ % kForgetAfter == 0) canvas_.letGoOfUnused(kForgetAfter);
  if (!byBands_) {
    // Straight to a target that keeps nothing: all or nothing.
    if (composedOnce_ && frame == shown_) return false;
    frame.replay(canvas_);
    drawn_.push_back({0, height_});
  } else {
    collect(frame);
    hideCovered(frame);
    drawn_ = changedSpans(frame);
    // A change wholly under a cover ends here too, since hideCovered() took it out. The shown
    // frame and its items stay, as they still describe the picture.
    if (drawn_.empty()) return false;
    if (picture_) SDL_SetRenderTarget(renderer_, picture_);
    for (const Span& span : drawn_) draw(frame, span);
    if (picture_) SDL_SetRenderTarget(renderer_, nullptr);
    shownItems_.swap(items_);
  }
  shown_ = frame;
  composedOnce_ = true;
  return true;
}

int FrameComposer::redrawnRows() const {
  int rows = 0;
  for (const Span& s : drawn_) rows += s.bottom - s.top;
  return rows;
}

bool FrameComposer::readAhead() {
  bool pending = false;
  // The |= calls preload() for each name, where || would stop at the first one pending.
  for (const std::string& name : unread_) pending |= canvas_.preload(name);
  return pending;
}

}  // namespace delve
