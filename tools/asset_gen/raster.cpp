/*
 * Turns shapes into pixels: a Shape gives the signed distance to its edge, a Paint gives the
 * colour at a point, and Image::fill combines them into anti-aliased coverage that blend() lays
 * over what is already there. Calls therefore stack in the order they are made. Pixels are held
 * with colour multiplied by alpha, which lets drawing and scaling add and average them directly;
 * at() and bytes() divide the alpha back out. Shapes and paints copy what they capture, so they
 * can outlive the values they were built from. The random generator depends on its seed alone.
 */
#include "raster.h"

#include <algorithm>

namespace delve::art {

// t is not clamped here, so values outside 0 to 1 overshoot both colours. The gradients clamp it
// before calling.
Color mix(Color a, Color b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
// The white carries c's own alpha, so mixing changes the colour and leaves the transparency alone.
Color lighter(Color c, float t) {
  return mix(c, {1, 1, 1, c.a}, t);
}
Color darker(Color c, float t) {
  return mix(c, {0, 0, 0, c.a}, t);
}
Color withAlpha(Color c, float a) {
  return {c.r, c.g, c.b, a};
}

Color hsv(float h, float s, float v, float a) {
  // The double fmod brings negative hues into range before the split into six sectors: -30 becomes
  // 330, then 5.5, which lands in the last sector.
  h = std::fmod(std::fmod(h, 360.0f) + 360.0f, 360.0f) / 60.0f;
  const float c = v * s, x = c * (1 - std::fabs(std::fmod(h, 2.0f) - 1)), m = v - c;
  float r = 0, g = 0, b = 0;
  switch (int(h)) {
    case 0:
      r = c, g = x;
      break;
    case 1:
      r = x, g = c;
      break;
    case 2:
      g = c, b = x;
      break;
    case 3:
      g = x, b = c;
      break;
    case 4:
      r = x, b = c;
      break;
    default:
      r = c, b = x;
      break;
  }
  // m lifts all three channels equally, so the largest one ends up at v.
  return {r + m, g + m, b + m, a};
}

Vec rotated(Vec p, Vec o, float degrees) {
  const float a = degrees * float(M_PI) / 180.0f, c = std::cos(a), s = std::sin(a);
  const Vec d = p - o;
  return {o.x + d.x * c - d.y * s, o.y + d.x * s + d.y * c};
}

Paint solid(Color c) {
  return [c](float, float) { return c; };
}

Paint linear(Vec from, Color a, Vec to, Color b) {
  const Vec d = to - from;
  // The floor avoids dividing by zero when both ends coincide; t is then 0 and the whole area gets
  // colour a.
  const float len2 = std::max(1e-6f, d.x * d.x + d.y * d.y);
  return [=](float x, float y) {
    // Projects the point onto the line between the ends. From (0,0) to (10,0), x = 2.5 gives 25 /
    // 100 = 0.25; points beyond either end keep that end's colour.
    const float t = std::clamp(((x - from.x) * d.x + (y - from.y) * d.y) / len2, 0.0f, 1.0f);
    return mix(a, b, t);
  };
}

Paint radial(Vec c, float radius, Color inner, Color outer) {
  return [=](float x, float y) {
    const float t = std::clamp(std::hypot(x - c.x, y - c.y) / std::max(radius, 1e-3f), 0.0f, 1.0f);
    return mix(inner, outer, t);
  };
}

Shape Shape::grown(float by) const {
  auto d = distance;
  // Subtracting from the distance moves the edge outward. The box has to grow with it, because
  // fill() visits only pixels in and just around the box.
  return {[d, by](float x, float y) { return d(x, y) - by; }, x0 - by, y0 - by, x1 + by, y1 + by};
}

Shape Shape::shifted(Vec by) const {
  auto d = distance;
  // The sample point is moved back by the offset while the box moves forward, which together shift
  // the shape.
  return {[d, by](float x, float y) { return d(x - by.x, y - by.y); }, x0 + by.x, y0 + by.y, x1 + by.x,
          y1 + by.y};
}

Shape circle(Vec c, float r) {
  return {[c, r](float x, float y) { return std::hypot(x - c.x, y - c.y) - r; }, c.x - r, c.y - r, c.x + r,
          c.y + r};
}

Shape ellipse(Vec c, float rx, float ry) {
  rx = std::max(rx, 0.01f), ry = std::max(ry, 0.01f);
  // A first-order distance estimate: exact on the axes, close enough for a one-pixel soft edge.
  return {[c, rx, ry](float x, float y) {
            const float u = (x - c.x) / rx, v = (y - c.y) / ry;
            const float k = std::hypot(u, v);
            // At the centre the gradient vanishes and the estimate below would give 0, which means
            // an edge, so the depth is given directly.
            if (k < 1e-5f) return -std::min(rx, ry);
            const float gx = u / rx, gy = v / ry;
            // Divides the scaled distance by its gradient. With rx = 4 and a point 6 to the right,
            // k is 1.5 and gx 0.375, so the result is 0.5 * 1.5 / 0.375 = 2, the true gap.
            return (k - 1) * k / std::max(1e-5f, std::hypot(gx, gy));
          },
          c.x - rx, c.y - ry, c.x + rx, c.y + ry};
}

Shape roundRect(float x, float y, float w, float h, float radius) {
  // Capped at half the shorter side, so hx and hy cannot go negative for a box with real size; at
  // the cap the short ends become half circles.
  radius = std::min({radius, w / 2, h / 2});
  const float cx = x + w / 2, cy = y + h / 2, hx = w / 2 - radius, hy = h / 2 - radius;
  return {[=](float px, float py) {
            const float qx = std::fabs(px - cx) - hx, qy = std::fabs(py - cy) - hy;
            // The hypot term measures points outside the inner rectangle, and the min term gives
            // the negative depth of points within it. At most one of them is non-zero.
            return std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f) -
                   radius;
          },
          x, y, x + w, y + h};
}

Shape capsule(Vec a, Vec b, float r) {
  return {[=](float x, float y) {
            const Vec pa{x - a.x, y - a.y}, ba = b - a;
            // h is the nearest position along the segment, 0 at a and 1 at b; clamping it makes
            // the round ends. When a equals b, the floor leaves h at 0 and the shape is a circle.
            const float h = std::clamp(
                (pa.x * ba.x + pa.y * ba.y) / std::max(1e-6f, ba.x * ba.x + ba.y * ba.y), 0.0f, 1.0f);
            return std::hypot(pa.x - ba.x * h, pa.y - ba.y * h) - r;
          },
          std::min(a.x, b.x) - r, std::min(a.y, b.y) - r, std::max(a.x, b.x) + r, std::max(a.y, b.y) + r};
}

Shape polygon(std::vector<Vec> v) {
  Shape s;
  // Starts inside out so that the first point sets all four sides. The box must be finished before
  // the points are moved into the lambda.
  s.x0 = s.y0 = 1e9f, s.x1 = s.y1 = -1e9f;
  for (Vec p : v)
    s.x0 = std::min(s.x0, p.x), s.y0 = std::min(s.y0, p.y), s.x1 = std::max(s.x1, p.x),
    s.y1 = std::max(s.y1, p.y);
  s.distance = [v = std::move(v)](float x, float y) {
    float d = 1e18f;
    bool inside = false;
    // j trails i by one and starts at the last point, so the closing edge is included without
    // repeating the first point.
    for (std::size_t i = 0, j = v.size() - 1; i < v.size(); j = i++) {
      const Vec e = v[j] - v[i], w{x - v[i].x, y - v[i].y};
      const float h =
          std::clamp((w.x * e.x + w.y * e.y) / std::max(1e-9f, e.x * e.x + e.y * e.y), 0.0f, 1.0f);
      const float bx = w.x - e.x * h, by = w.y - e.y * h;
      d = std::min(d, bx * bx + by * by);
      // Each edge crossed to the right of the point flips inside, so winding order does not
      // matter. The first test also rules out level edges, keeping the division away from zero.
      if ((v[i].y > y) != (v[j].y > y) && x < (v[j].x - v[i].x) * (y - v[i].y) / (v[j].y - v[i].y) + v[i].x)
        inside = !inside;
    }
    return inside ? -std::sqrt(d) : std::sqrt(d);
  };
  return s;
}

Shape unite(const Shape& a, const Shape& b) {
  auto da = a.distance, db = b.distance;
  return {[da, db](float x, float y) { return std::min(da(x, y), db(x, y)); }, std::min(a.x0, b.x0),
          std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
}

Shape subtract(const Shape& a, const Shape& cut) {
  auto da = a.distance, dc = cut.distance;
  // Negating the cut's distance turns it inside out. Cutting can only remove area, so a's box
  // still holds the result.
  return {[da, dc](float x, float y) { return std::max(da(x, y), -dc(x, y)); }, a.x0, a.y0, a.x1, a.y1};
}

Shape intersect(const Shape& a, const Shape& b) {
  auto da = a.distance, db = b.distance;
  // The box is the overlap of both; for shapes lying well apart it turns inside out and fill()
  // loops over nothing.
  return {[da, db](float x, float y) { return std::max(da(x, y), db(x, y)); }, std::max(a.x0, b.x0),
          std::max(a.y0, b.y0), std::min(a.x1, b.x1), std::min(a.y1, b.y1)};
}

Image::Image(int width, int height) : w_(width), h_(height), px_(std::size_t(width) * height * 4, 0.0f) {}

// Source-over on premultiplied values: covering an opaque pixel at 0.5 gives alpha 0.5 + 1 * 0.5 =
// 1. Points outside the image are ignored, so callers may draw across the border.
void Image::blend(int x, int y, Color c, float a) {
  if (x < 0 || y < 0 || x >= w_ || y >= h_) return;
  a *= c.a;
  if (a <= 0) return;
  float* p = &px_[(std::size_t(y) * w_ + x) * 4];
  const float k = 1 - a;
  p[0] = c.r * a + p[0] * k;
  p[1] = c.g * a + p[1] * k;
  p[2] = c.b * a + p[2] * k;
  p[3] = a + p[3] * k;
}

// x and y must lie inside the image, as they index the pixels directly. Empty pixels return early
// because there is no alpha to divide by.
Color Image::at(int x, int y) const {
  const float* p = &px_[(std::size_t(y) * w_ + x) * 4];
  if (p[3] <= 0) return {0, 0, 0, 0};
  return {p[0] / p[3], p[1] / p[3], p[2] / p[3], p[3]};
}

void Image::fill(const Shape& shape, const Paint& paint, float opacity) {
  const float z = zoom_;
  // One extra pixel on each side leaves room for the soft edge that spills past the box.
  const int x0 = std::max(0, int(std::floor(shape.x0 * z)) - 1),
            y0 = std::max(0, int(std::floor(shape.y0 * z)) - 1);
  const int x1 = std::min(w_ - 1, int(std::ceil(shape.x1 * z)) + 1),
            y1 = std::min(h_ - 1, int(std::ceil(shape.y1 * z)) + 1);
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) {
      // The pixel's centre in the shape's units; its distance back in pixels.
      const float cx = (x + 0.5f) / z, cy = (y + 0.5f) / z;
      // A pixel centred on the edge gets half cover, and full or no cover is reached half a pixel
      // to either side. At zoom 2, a centre 0.1 units outside is 0.2 pixels out and gets 0.3.
      const float cover = std::clamp(0.5f - shape.distance(cx, cy) * z, 0.0f, 1.0f);
      if (cover > 0) blend(x, y, paint(cx, cy), cover * opacity);
    }
}

void Image::outlined(const Shape& shape, const Paint& paint, Color ink, float outline) {
  // The ink fills the whole grown shape, not just a ring, so a translucent paint lets it show
  // through.
  fill(shape.grown(outline), ink);
  fill(shape, paint);
}

void Image::fillRect(int x, int y, int w, int h, Color c) {
  for (int yy = std::max(0, y); yy < std::min(h_, y + h); ++yy)
    for (int xx = std::max(0, x); xx < std::min(w_, x + w); ++xx) blend(xx, yy, c, 1);
}

void Image::draw(const Image& src, float x, float y, float opacity) {
  // Rounded to whole pixels, so a fractional position never blurs the picture.
  const int ox = int(std::lround(x)), oy = int(std::lround(y));
  for (int sy = 0; sy < src.h_; ++sy)
    for (int sx = 0; sx < src.w_; ++sx) {
      const int dx = ox + sx, dy = oy + sy;
      if (dx < 0 || dy < 0 || dx >= w_ || dy >= h_) continue;
      const float* s = &src.px_[(std::size_t(sy) * src.w_ + sx) * 4];
      float* d = &px_[(std::size_t(dy) * w_ + dx) * 4];
      const float k = 1 - s[3] * opacity;
      for (int i = 0; i < 4; ++i) d[i] = s[i] * opacity + d[i] * k;
    }
}

void Image::drawScaled(const Image& src, int x, int y, int w, int h) {
  // Growing along either axis alone is enough to take the bilinear path for both.
  if (w > src.w_ || h > src.h_) {
    // Enlarging: bilinear, on premultiplied values so that edges stay clean.
    for (int dy = 0; dy < h; ++dy)
      for (int dx = 0; dx < w; ++dx) {
        const int tx = x + dx, ty = y + dy;
        if (tx < 0 || ty < 0 || tx >= w_ || ty >= h_) continue;
        // Maps pixel centres to pixel centres: going from 2 to 4 wide, dx = 1 reads from 1.5 * 2 /
        // 4 - 0.5 = 0.25. The clamp repeats the border pixels rather than reading outside.
        const float fx = std::clamp((dx + 0.5f) * src.w_ / w - 0.5f, 0.0f, float(src.w_ - 1));
        const float fy = std::clamp((dy + 0.5f) * src.h_ / h - 0.5f, 0.0f, float(src.h_ - 1));
        const int x0 = int(fx), y0 = int(fy), x1 = std::min(x0 + 1, src.w_ - 1),
                  y1 = std::min(y0 + 1, src.h_ - 1);
        const float ax = fx - x0, ay = fy - y0;
        float acc[4];
        for (int i = 0; i < 4; ++i) {
          auto p = [&](int sx, int sy) { return src.px_[(std::size_t(sy) * src.w_ + sx) * 4 + i]; };
          acc[i] = (p(x0, y0) * (1 - ax) + p(x1, y0) * ax) * (1 - ay) +
                   (p(x0, y1) * (1 - ax) + p(x1, y1) * ax) * ay;
        }
        float* d = &px_[(std::size_t(ty) * w_ + tx) * 4];
        const float k = 1 - acc[3];
        for (int i = 0; i < 4; ++i) d[i] = acc[i] + d[i] * k;
      }
    return;
  }
  // Shrinking: a box filter, every destination pixel averages the source pixels it covers.
  for (int dy = 0; dy < h; ++dy)
    for (int dx = 0; dx < w; ++dx) {
      // Integer bounds meet end to end, so each source column is used once. From 64 to 48, the
      // first three pixels take columns 0, 1 and 2 to 3.
      const int sx0 = dx * src.w_ / w, sx1 = std::max(sx0 + 1, (dx + 1) * src.w_ / w);
      const int sy0 = dy * src.h_ / h, sy1 = std::max(sy0 + 1, (dy + 1) * src.h_ / h);
      float acc[4] = {0, 0, 0, 0};
      for (int sy = sy0; sy < sy1; ++sy)
        for (int sx = sx0; sx < sx1; ++sx)
          for (int i = 0; i < 4; ++i) acc[i] += src.px_[(std::size_t(sy) * src.w_ + sx) * 4 + i];
      const float n = float((sx1 - sx0) * (sy1 - sy0));
      const int tx = x + dx, ty = y + dy;
      if (tx < 0 || ty < 0 || tx >= w_ || ty >= h_) continue;
      float* d = &px_[(std::size_t(ty) * w_ + tx) * 4];
      const float k = 1 - acc[3] / n;
      for (int i = 0; i < 4; ++i) d[i] = acc[i] / n + d[i] * k;
    }
}

std::vector<std::uint8_t> Image::bytes() const {
  std::vector<std::uint8_t> out(px_.size());
  for (std::size_t i = 0; i < px_.size(); i += 4) {
    const float a = std::clamp(px_[i + 3], 0.0f, 1.0f);
    for (int c = 0; c < 3; ++c) {
      // Undoes the premultiplication: a stored 0.25 at alpha 0.5 is colour 0.5, written as 128.
      const float v = a > 0 ? px_[i + c] / a : 0;
      out[i + c] = std::uint8_t(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
    }
    out[i + 3] = std::uint8_t(std::lround(a * 255));
    if (out[i + 3] == 0) out[i] = out[i + 1] = out[i + 2] = 0;  // keeps the PNG small and exact
  }
  return out;
}

Rng::Rng(const std::string& seed) {
  std::uint64_t h = 1469598103934665603ull;
  // Reading bytes as unsigned gives the same seed whether or not plain char is signed. The
  // multiplication wraps at 64 bits, which is well defined for unsigned values.
  for (unsigned char c : seed) h = (h ^ c) * 1099511628211ull;
  s_ = h;
}

std::uint64_t Rng::next() {
  // splitmix64
  std::uint64_t z = (s_ += 0x9e3779b97f4a7c15ull);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
  return z ^ (z >> 31);
}

float Rng::uniform(float lo, float hi) {
  // Keeps the top 24 bits, which a float holds exactly, so the fraction stays below 1.
  return lo + (hi - lo) * float(next() >> 40) / float(1ull << 24);
}

int Rng::between(int lo, int hi) {
  // hi must not be below lo. With 3 and 5 the remainder is 0 to 2, so both ends can come up.
  return lo + int(next() % std::uint64_t(hi - lo + 1));
}

}  // namespace delve::art
