/*
 * Reads prefixes and numbers out of sprite names and paints the small parts that the sprite
 * painters share. The painting helpers keep no state and work directly on the image passed in.
 * Most lay an enlarged ink shape first, then the coloured body, then highlights, so the order of
 * the fills is what creates outlines and depth. Positions and sizes are in image pixels, with y
 * growing downwards.
 */
#include "kit.h"

#include <algorithm>
#include <cctype>

namespace delve::art {

int trailingNumber(std::string_view name) {
  // Finds the last run of digits, even if other characters follow it: "ring_10" gives 10. The cast
  // is needed because isdigit() is undefined for negative char values.
  std::size_t end = name.size();
  while (end > 0 && !std::isdigit(static_cast<unsigned char>(name[end - 1]))) --end;
  std::size_t start = end;
  while (start > 0 && std::isdigit(static_cast<unsigned char>(name[start - 1]))) --start;
  // -1 means no digits at all. A run too long for an int makes stoi throw.
  if (start == end) return -1;
  return std::stoi(std::string(name.substr(start, end - start)));
}

// substr() stops at the end of the name, so a name shorter than the prefix compares unequal
// instead of failing.
bool startsWith(std::string_view name, std::string_view prefix) {
  return name.substr(0, prefix.size()) == prefix;
}

// The outline lies outside s, so the painted area is larger than the shape by that width; 0 leaves
// it out. Shading runs from the shape's own top to its bottom.
void blob(Image& img, const Shape& s, Color base, float outline) {
  if (outline > 0) img.fill(s.grown(outline), pal::kInk);
  img.fill(s, linear({0, s.y0}, lighter(base, 0.18f), {0, s.y1}, darker(base, 0.28f)));
}

void shine(Image& img, Vec c, float rx, float ry, float opacity) {
  img.fill(ellipse(c, rx, ry), withAlpha(pal::kWhite, 1), opacity);
}

void sparkle(Image& img, Vec c, float r, Color colour) {
  // The notches sit close to the centre, which makes the four points thin: r = 5 puts them only
  // 1.1 away on each axis.
  const float t = r * 0.22f;
  img.fill(polygon({{c.x, c.y - r},
                    {c.x + t, c.y - t},
                    {c.x + r, c.y},
                    {c.x + t, c.y + t},
                    {c.x, c.y + r},
                    {c.x - t, c.y + t},
                    {c.x - r, c.y},
                    {c.x - t, c.y - t}}),
           colour);
}

void gem(Image& img, Vec c, float r, Color base) {
  const Vec top{c.x, c.y - r}, ur{c.x + r * 0.9f, c.y - r * 0.35f}, lr{c.x + r * 0.55f, c.y + r * 0.75f},
      bot{c.x, c.y + r}, ll{c.x - r * 0.55f, c.y + r * 0.75f}, ul{c.x - r * 0.9f, c.y - r * 0.35f};
  // Keeps small gems readable: r = 6 would give 0.72 and is raised to 1.5, while r = 20 gives 2.4.
  const float ink = std::max(1.5f, r * 0.12f);
  img.fill(polygon({top, ur, lr, bot, ll, ul}).grown(ink), pal::kInk);
  // This dark base stays visible as the small triangle between it, ir and il, which none of the
  // facets below covers. The facets share their corner points, so moving one point means moving it
  // in each.
  img.fill(polygon({top, ur, lr, bot, ll, ul}), darker(base, 0.25f));
  const Vec it{c.x, c.y - r * 0.45f}, ir{c.x + r * 0.45f, c.y - r * 0.1f},
      il{c.x - r * 0.45f, c.y - r * 0.1f};
  img.fill(polygon({top, ur, ir, it}), lighter(base, 0.35f));
  img.fill(polygon({top, it, il, ul}), lighter(base, 0.6f));
  img.fill(polygon({il, ir, {c.x, c.y + r * 0.55f}}), base);
  img.fill(polygon({ul, il, {c.x, c.y + r * 0.55f}, bot, ll}), lighter(base, 0.12f));
  img.fill(polygon({ur, lr, bot, {c.x, c.y + r * 0.55f}, ir}), darker(base, 0.1f));
  shine(img, {c.x - r * 0.35f, c.y - r * 0.45f}, r * 0.16f, r * 0.1f, 0.8f);
}

void button(Studio& st, Image& img, float x, float y, float w, float h, Color base, const std::string& label,
            bool hot, int textSize) {
  // The corner radius follows the height up to a limit: 40 gives 12, but 80 gives 22 instead of
  // 24.
  const float r = std::min(h * 0.3f, 22.0f);
  img.fill(roundRect(x + 2, y + 6, w - 4, h - 6, r), withAlpha(pal::kInk, 0.35f));  // drop shadow
  const Color face = hot ? lighter(base, 0.25f) : base;
  img.fill(roundRect(x + 2, y + 2, w - 4, h - 8, r).grown(2.5f), hot ? pal::kGold : pal::kInk);
  img.fill(roundRect(x + 2, y + 2, w - 4, h - 8, r), darker(face, 0.35f));
  // The bright face is 5 shorter than the dark one beneath it, which leaves a strip at the bottom
  // as the button's thick edge.
  img.fill(roundRect(x + 2, y + 2, w - 4, h - 13, r),
           linear({0, y}, lighter(face, 0.25f), {0, y + h - 12}, darker(face, 0.1f)));
  img.fill(roundRect(x + 10, y + 6, w - 20, (h - 12) * 0.3f, r * 0.6f), pal::kWhite, 0.28f);
  if (hot) {
    // The inner shape is subtracted so that this extra ring does not paint over the finished face.
    // It reaches 1 pixel outside the button's rectangle on the left, right and top.
    img.fill(subtract(roundRect(x - 1, y - 1, w + 2, h - 2, r + 3),
                      roundRect(x + 2, y + 2, w - 4, h - 8, r).grown(2.5f)),
             pal::kGold);
  }
  if (!label.empty()) {
    TextStyle s;
    s.size = textSize;
    s.outline = 2;
    s.ink = darker(base, 0.6f);
    st.text.draw(img, label, x + w / 2, y + (h - 10) / 2 + 1, s);
  }
}

// The inner corners use radius - 3 and radius - 10, so radius should be at least 10. The panel
// needs w above 32 and h above 36 to have any area.
void board(Image& img, float x, float y, float w, float h, float radius) {
  img.fill(roundRect(x + 4, y + 8, w - 8, h - 8, radius), withAlpha(pal::kInk, 0.4f));
  img.fill(roundRect(x, y, w, h - 4, radius), pal::kInk);
  img.fill(roundRect(x + 4, y + 4, w - 8, h - 12, radius - 3),
           linear({0, y}, pal::kWood, {0, y + h}, pal::kWoodDark));
  img.fill(roundRect(x + 8, y + 8, w - 16, 6, 3), pal::kWhite, 0.18f);
  img.fill(roundRect(x + 16, y + 16, w - 32, h - 36, radius - 10).grown(2), pal::kInk);
  img.fill(roundRect(x + 16, y + 16, w - 32, h - 36, radius - 10),
           linear({0, y}, pal::kPanelLight, {0, y + h}, pal::kPanel));
  // Corner rivets.
  for (Vec c :
       {Vec{x + 12, y + 12}, Vec{x + w - 12, y + 12}, Vec{x + 12, y + h - 16}, Vec{x + w - 12, y + h - 16}}) {
    // The frame ends at y + h - 4, so the lower rivets at h - 16 are 12 from its edge, just like
    // the upper ones.
    img.fill(circle(c, 4.5f), pal::kInk);
    img.fill(circle(c, 3), pal::kGold);
  }
}

void coin(Image& img, Vec c, float r) {
  img.fill(circle(c, r + std::max(1.5f, r * 0.12f)), pal::kInk);
  img.fill(circle(c, r), pal::kGoldDeep);
  // The bright disc is smaller and shifted up and left, so the deep gold rim looks thicker at the
  // lower right.
  img.fill(circle({c.x - r * 0.06f, c.y - r * 0.08f}, r * 0.86f),
           linear({0, c.y - r}, lighter(pal::kGold, 0.4f), {0, c.y + r}, pal::kGold));
  // "M" embossed.
  const float s = r * 0.42f;
  std::vector<Vec> m{
      {c.x - s, c.y + s}, {c.x - s, c.y - s}, {c.x, c.y + s * 0.1f}, {c.x + s, c.y - s}, {c.x + s, c.y + s}};
  // Five points make four strokes, and their round ends close the corners.
  for (std::size_t i = 0; i + 1 < m.size(); ++i) img.fill(capsule(m[i], m[i + 1], r * 0.11f), pal::kGoldDeep);
  shine(img, {c.x - r * 0.4f, c.y - r * 0.45f}, r * 0.22f, r * 0.13f, 0.7f);
}

void padlock(Image& img, Vec c, float r, bool locked) {
  // When unlocked, the shackle moves right by 0.45r and up by a further 0.2r.
  const Vec shackle{c.x + (locked ? 0 : r * 0.45f), c.y - r * (locked ? 0.35f : 0.55f)};
  const Shape loop = subtract(circle(shackle, r * 0.45f), circle(shackle, r * 0.28f));
  // The clip cuts the ring into an arch. Locked, its legs reach c.y - 0.15r, just inside the body
  // that starts at c.y - 0.2r and is painted over them. Open, they stop at c.y - 0.55r and leave a
  // gap.
  const Shape arch =
      intersect(loop, roundRect(shackle.x - r, shackle.y - r, 2 * r, r * (locked ? 1.2f : 1.0f), 0));
  img.fill(arch.grown(2.5f), pal::kInk);
  img.fill(arch, pal::kSilver);
  blob(img, roundRect(c.x - r * 0.6f, c.y - r * 0.2f, r * 1.2f, r * 0.95f, r * 0.2f),
       locked ? pal::kGold : rgb(0xc9d3de), 2.5f);
  img.fill(circle({c.x, c.y + r * 0.18f}, r * 0.13f), pal::kInk);
  img.fill(capsule({c.x, c.y + r * 0.2f}, {c.x, c.y + r * 0.45f}, r * 0.06f), pal::kInk);
}

}  // namespace delve::art
