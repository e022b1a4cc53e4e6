#include "platform/web/redraw_regions.h"

#include <algorithm>
#include <utility>

#include "platform/web/rects.h"

namespace delve {
namespace {

// More regions than this, or more than this share of the area, and the whole area is drawn.
constexpr std::size_t kMostRegions = 24;
constexpr double kMostShare = 0.5;

using Call = PaintedFrame::Call;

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

// Draws the calls that show inside one region, clipped to it.
void redrawRegion(const PaintedFrame& frame, const Rect& region, Color background, Canvas& target) {
  std::vector<const Call*> reaching;
  for (const Call& call : frame.calls())
    if (!call.hidden && intersection(call.paints, region)) reaching.push_back(&call);
  // From the front back, inside the region alone: what later opaque covers hold never shows.
  std::vector<Rect> covers;
  std::vector<const Call*> showing;
  for (auto call = reaching.rbegin(); call != reaching.rend(); ++call) {
    const Rect paints = *intersection((*call)->paints, region);
    if (heldBy(paints, covers)) continue;
    showing.push_back(*call);
    if ((*call)->covers)
      if (std::optional<Rect> inside = intersection(*(*call)->covers, region)) covers.push_back(*inside);
  }
  std::reverse(showing.begin(), showing.end());

  target.clip(region);
  // The background goes only where no cover lies (in a few pieces; when that would take many,
  // around the largest cover alone).
  std::optional<std::vector<Rect>> bare = outside(region, covers, 8);
  if (!bare) {
    const Rect& largest = *std::max_element(
        covers.begin(), covers.end(), [](const Rect& a, const Rect& b) { return a.w * a.h < b.w * b.h; });
    bare.emplace();
    around(region, largest, *bare);
  }
  for (const Rect& part : *bare) target.rect(part, background, 1);
  Rect applied = region;
  for (const Call* call : showing) {
    const Rect allowed =
        call->clip ? intersection(snappedClip(*call->clip), region).value_or(region) : region;
    if (allowed != applied) {
      target.clip(allowed);
      applied = allowed;
    }
    frame.draw(*call, target);
  }
}

}  // namespace

std::vector<Rect> changedRegions(const PaintedFrame& before, const PaintedFrame& after, const Rect& area) {
  // The old frame's calls that show, by key.
  std::vector<std::pair<std::size_t, std::size_t>> oldByKey;
  for (std::size_t i = 0; i < before.calls().size(); ++i)
    if (!before.calls()[i].hidden) oldByKey.push_back({before.calls()[i].key, i});
  std::sort(oldByKey.begin(), oldByKey.end());
  std::vector<bool> matched(before.calls().size(), false);

  std::vector<Rect> changed;
  auto changes = [&](const Call& call) {
    if (std::optional<Rect> inside = intersection(call.paints, area)) changed.push_back(*inside);
  };
  // Each call of the new frame takes the first equal call of the old one still free. A call whose
  // partner comes before one already taken changed its order against it: where they overlap, lies
  // inside its own box.
  std::size_t latest = 0;
  bool any = false;
  for (const Call& call : after.calls()) {
    if (call.hidden) continue;
    std::optional<std::size_t> partner;
    const auto first =
        std::lower_bound(oldByKey.begin(), oldByKey.end(), std::pair{call.key, std::size_t(0)});
    for (auto c = first; c != oldByKey.end() && c->first == call.key; ++c)
      if (!matched[c->second] && after.same(call, before, before.calls()[c->second])) {
        partner = c->second;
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
  for (std::size_t i = 0; i < before.calls().size(); ++i)
    if (!matched[i] && !before.calls()[i].hidden) changes(before.calls()[i]);

  merge(changed);
  double covered = 0;
  for (const Rect& r : changed) covered += r.w * r.h;
  if (changed.size() > kMostRegions || covered > kMostShare * area.w * area.h) return {area};
  return changed;
}

void redrawRegions(const PaintedFrame& frame, std::span<const Rect> regions, Color background,
                   Canvas& target) {
  if (regions.empty()) return;
  for (const Rect& region : regions) redrawRegion(frame, region, background, target);
  target.clip(std::nullopt);
}

}  // namespace delve
