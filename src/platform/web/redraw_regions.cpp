#include "platform/web/redraw_regions.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <unordered_map>

namespace delve {
namespace {

// Antialiased edges and positions rounded to whole units reach this far beyond a call's box.
constexpr double kMargin = 2;
// More regions than this, or more than this share of the area, and the whole area is drawn.
constexpr std::size_t kMostRegions = 24;
constexpr double kMostShare = 0.5;

std::optional<Rect> intersection(const Rect& a, const Rect& b) {
  const double left = std::max(a.x, b.x), top = std::max(a.y, b.y);
  const double right = std::min(a.x + a.w, b.x + b.w), bottom = std::min(a.y + a.h, b.y + b.h);
  if (right <= left || bottom <= top) return std::nullopt;
  return Rect{left, top, right - left, bottom - top};
}

Rect unionOf(const Rect& a, const Rect& b) {
  const double left = std::min(a.x, b.x), top = std::min(a.y, b.y);
  return {left, top, std::max(a.x + a.w, b.x + b.w) - left, std::max(a.y + a.h, b.y + b.h) - top};
}

// A clip as both canvases apply it: its corner rounded down, its size rounded up.
Rect snappedClip(const Rect& r) {
  return {std::floor(r.x), std::floor(r.y), std::ceil(r.w), std::ceil(r.h)};
}

// Whole units outwards, with the margin.
Rect outwards(const Rect& r) {
  const double left = std::floor(r.x - kMargin), top = std::floor(r.y - kMargin);
  return {left, top, std::ceil(r.x + r.w + kMargin) - left, std::ceil(r.y + r.h + kMargin) - top};
}

std::size_t codePoints(std::string_view text) {
  return std::size_t(std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

// Where a call may paint: generous, never short. A picture counts whole (a part only shrinks it,
// and a missing picture shows as a box of its full size); turned, as the circle it turns in.
Rect spriteBox(const Catalogue& catalogue, const DrawnSprite& s) {
  const SpriteInfo* info = catalogue.sprite(s.name);
  const double w = info ? info->width : 40, h = info ? info->height : 40;
  const double ox = info ? info->originX : 0, oy = info ? info->originY : 0;
  if (s.rotation == 0) return {s.x - ox, s.y - oy, w, h};
  const double r = std::hypot(std::max(ox, w - ox), std::max(oy, h - oy));
  return {s.x - r, s.y - r, 2 * r, 2 * r};
}

// Glyphs of our fonts are at most about one em wide and the line about one and a half.
Rect textBox(const Catalogue& catalogue, const DrawnText& t) {
  const FontInfo* font = catalogue.font(t.font);
  const double size = font ? font->size : 40, rim = font ? font->outline : 0;
  double width = double(codePoints(t.text)) * size * 1.2 + 2 * rim;
  if (t.maxWidth > 0) width = std::min(width, t.maxWidth);
  const double left = t.align == Align::Center  ? t.x - width / 2
                      : t.align == Align::Right ? t.x - width
                                                : t.x;
  return {left, t.y, width, size * 1.6 + 2 * rim};
}

// One call of a frame with the clip it was drawn under and where it may paint.
struct Call {
  RecordingCanvas::Call::Type type;
  std::size_t index = 0;  // into the frame's list of its type
  std::optional<Rect> clip;
  std::optional<Rect> paints;  // none when the clip leaves nothing of it
  std::size_t key = 0;         // equal calls have equal keys
};

// The calls of a frame that paint, in order, as its replay makes them: a call of no opacity (a
// faded monster, an overlay at rest) leaves the picture as it is, whatever else it changes.
class CallList : public Canvas {
 public:
  explicit CallList(const Catalogue& catalogue) : catalogue_(catalogue) {}

  void begin() override {}
  void end() override {}
  void sprite(std::string_view name, int frame, double x, double y, double rotation, double opacity,
              SpritePart part) override {
    if (opacity <= 0) return;
    sprites.push_back({std::string(name), frame, x, y, rotation, opacity, part});
    add(RecordingCanvas::Call::Sprite, sprites.size() - 1, spriteBox(catalogue_, sprites.back()),
        std::hash<std::string_view>{}(name) ^ keyOf(x, y, frame + rotation * 7 + opacity * 13));
  }
  void text(std::string_view font, std::string_view text, double x, double y, Align align, Color color,
            double opacity, double maxWidth) override {
    if (opacity <= 0) return;
    texts.push_back({std::string(font), std::string(text), x, y, align, color, opacity, maxWidth});
    add(RecordingCanvas::Call::Text, texts.size() - 1, textBox(catalogue_, texts.back()),
        std::hash<std::string_view>{}(text) ^ keyOf(x, y, opacity + color.r));
  }
  void rect(const Rect& r, Color color, double opacity) override {
    if (opacity <= 0) return;
    rects.push_back({r, color, opacity});
    add(RecordingCanvas::Call::Fill, rects.size() - 1, r, keyOf(r.x, r.y, r.w + r.h * 3 + opacity));
  }
  void clip(std::optional<Rect> region) override { clip_ = region; }

  bool same(const Call& mine, const CallList& other, const Call& theirs) const {
    if (mine.type != theirs.type || mine.clip != theirs.clip) return false;
    switch (mine.type) {
      case RecordingCanvas::Call::Sprite:
        return sprites[mine.index] == other.sprites[theirs.index];
      case RecordingCanvas::Call::Text:
        return texts[mine.index] == other.texts[theirs.index];
      default:
        return rects[mine.index] == other.rects[theirs.index];
    }
  }

  std::vector<Call> calls;
  std::vector<DrawnSprite> sprites;
  std::vector<DrawnText> texts;
  std::vector<DrawnRect> rects;

 private:
  static std::size_t keyOf(double a, double b, double c) {
    const std::hash<double> h;
    return h(a) * 31 + h(b) * 17 + h(c);
  }
  void add(RecordingCanvas::Call::Type type, std::size_t index, const Rect& box, std::size_t key) {
    std::optional<Rect> paints = box;
    if (clip_) paints = intersection(box, snappedClip(*clip_));
    calls.push_back({type, index, clip_, paints, key ^ std::size_t(type)});
  }

  const Catalogue& catalogue_;
  std::optional<Rect> clip_;
};

// Forwards to the target only the calls that reach into one region, clipped to it.
class RegionCanvas : public Canvas {
 public:
  RegionCanvas(const Rect& region, const Catalogue& catalogue, Canvas& target)
      : region_(region), catalogue_(catalogue), target_(target), applied_(region) {}

  void begin() override {}
  void end() override {}
  void sprite(std::string_view name, int frame, double x, double y, double rotation, double opacity,
              SpritePart part) override {
    if (reach(spriteBox(catalogue_, {std::string(name), frame, x, y, rotation, opacity, part})))
      target_.sprite(name, frame, x, y, rotation, opacity, part);
  }
  void text(std::string_view font, std::string_view text, double x, double y, Align align, Color color,
            double opacity, double maxWidth) override {
    if (reach(textBox(catalogue_,
                      {std::string(font), std::string(text), x, y, align, color, opacity, maxWidth})))
      target_.text(font, text, x, y, align, color, opacity, maxWidth);
  }
  void rect(const Rect& r, Color color, double opacity) override {
    if (reach(r)) target_.rect(r, color, opacity);
  }
  void clip(std::optional<Rect> region) override { clip_ = region; }

 private:
  // True when a call with this box paints inside the region; the target's clip is then the
  // region cut by the frame's own clip.
  bool reach(const Rect& box) {
    std::optional<Rect> allowed = clip_ ? intersection(snappedClip(*clip_), region_) : region_;
    if (!allowed || !intersection(outwards(box), *allowed)) return false;
    if (*allowed != applied_) {
      target_.clip(*allowed);
      applied_ = *allowed;
    }
    return true;
  }

  Rect region_;
  const Catalogue& catalogue_;
  Canvas& target_;
  std::optional<Rect> clip_;
  Rect applied_;
};

// Overlapping or touching regions become one, until none overlap.
void merge(std::vector<Rect>& regions) {
  for (bool merged = true; merged;) {
    merged = false;
    for (std::size_t i = 0; i < regions.size() && !merged; ++i)
      for (std::size_t j = i + 1; j < regions.size() && !merged; ++j) {
        const Rect& a = regions[i];
        const Rect& b = regions[j];
        if (a.x <= b.x + b.w && b.x <= a.x + a.w && a.y <= b.y + b.h && b.y <= a.y + a.h) {
          regions[i] = unionOf(a, b);
          regions.erase(regions.begin() + long(j));
          merged = true;
        }
      }
  }
}

}  // namespace

std::vector<Rect> changedRegions(const RecordingCanvas& before, const RecordingCanvas& after,
                                 const Catalogue& catalogue, const Rect& area) {
  CallList old(catalogue), now(catalogue);
  before.replay(old);
  after.replay(now);

  std::unordered_map<std::size_t, std::vector<std::size_t>> oldByKey;
  for (std::size_t i = 0; i < old.calls.size(); ++i) oldByKey[old.calls[i].key].push_back(i);
  std::vector<bool> matched(old.calls.size(), false);

  std::vector<Rect> changed;
  auto changes = [&](const Call& call) {
    if (!call.paints) return;
    if (std::optional<Rect> inside = intersection(outwards(*call.paints), area)) changed.push_back(*inside);
  };
  // Each call of the new frame takes the first equal call of the old one still free. A call whose
  // partner comes before one already taken changed its order against it: where they overlap, lies
  // inside its own box.
  std::size_t latest = 0;
  bool any = false;
  for (const Call& call : now.calls) {
    std::optional<std::size_t> partner;
    if (auto candidates = oldByKey.find(call.key); candidates != oldByKey.end())
      for (std::size_t i : candidates->second)
        if (!matched[i] && now.same(call, old, old.calls[i])) {
          partner = i;
          break;
        }
    if (!partner) {
      changes(call);
      continue;
    }
    matched[*partner] = true;
    if (any && *partner < latest) changes(call);
    latest = std::max(latest, *partner);
    any = true;
  }
  for (std::size_t i = 0; i < old.calls.size(); ++i)
    if (!matched[i]) changes(old.calls[i]);

  merge(changed);
  double covered = 0;
  for (const Rect& r : changed) covered += r.w * r.h;
  if (changed.size() > kMostRegions || covered > kMostShare * area.w * area.h) return {area};
  return changed;
}

void redrawRegions(const RecordingCanvas& frame, std::span<const Rect> regions, const Catalogue& catalogue,
                   Color background, Canvas& target) {
  for (const Rect& region : regions) {
    target.clip(region);
    target.rect(region, background, 1);
    RegionCanvas only(region, catalogue, target);
    frame.replay(only);
  }
  target.clip(std::nullopt);
}

}  // namespace delve
