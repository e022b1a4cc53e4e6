// A tiny software rasteriser for the generator: anti-aliased shapes given as signed distance
// functions, filled with solid colours or gradients, composited over a float RGBA image.
#pragma once

#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace delve::art {

struct Color {
  float r = 0, g = 0, b = 0, a = 1;  // straight alpha, 0..1
};

constexpr Color rgb(std::uint32_t hex, float a = 1) {
  return {((hex >> 16) & 255) / 255.0f, ((hex >> 8) & 255) / 255.0f, (hex & 255) / 255.0f, a};
}
Color mix(Color a, Color b, float t);
Color lighter(Color c, float t);  // towards white
Color darker(Color c, float t);   // towards black
Color withAlpha(Color c, float a);
Color hsv(float hueDegrees, float s, float v, float a = 1);

struct Vec {
  float x = 0, y = 0;
};
inline Vec operator+(Vec a, Vec b) {
  return {a.x + b.x, a.y + b.y};
}
inline Vec operator-(Vec a, Vec b) {
  return {a.x - b.x, a.y - b.y};
}
inline Vec operator*(Vec a, float s) {
  return {a.x * s, a.y * s};
}
Vec rotated(Vec p, Vec around, float degrees);  // clockwise on screen for positive degrees

// Colour as a function of the pixel centre.
using Paint = std::function<Color(float x, float y)>;
Paint solid(Color c);
Paint linear(Vec from, Color a, Vec to, Color b);
Paint radial(Vec centre, float radius, Color inner, Color outer);

// A region: signed distance in pixels (negative inside) and a bounding box that holds it.
struct Shape {
  std::function<float(float x, float y)> distance;
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;

  Shape grown(float by) const;  // outline ring: the shape grown outward
  Shape shifted(Vec by) const;
};

Shape circle(Vec c, float r);
Shape ellipse(Vec c, float rx, float ry);
Shape roundRect(float x, float y, float w, float h, float radius);
Shape capsule(Vec a, Vec b, float radius);  // a thick line with round ends
Shape polygon(std::vector<Vec> points);
Shape unite(const Shape& a, const Shape& b);
Shape subtract(const Shape& a, const Shape& cut);
Shape intersect(const Shape& a, const Shape& b);

class Image {
 public:
  Image(int width, int height);
  // A picture whose shapes are given in units of 1/zoom pixel: a drawing made for one size, drawn
  // sharp at `zoom` times that size (draw, drawScaled and fillRect still work in pixels).
  Image(int width, int height, float zoom) : Image(width, height) { zoom_ = zoom; }

  int width() const { return w_; }
  int height() const { return h_; }

  void fill(const Shape& shape, const Paint& paint, float opacity = 1);
  void fill(const Shape& shape, Color c, float opacity = 1) { fill(shape, solid(c), opacity); }
  // The cartoon look: a dark ring of `outline` pixels around the shape, then the shape itself.
  void outlined(const Shape& shape, const Paint& paint, Color ink, float outline);
  void outlined(const Shape& shape, Color c, Color ink, float outline) {
    outlined(shape, solid(c), ink, outline);
  }
  void fillRect(int x, int y, int w, int h, Color c);
  // Composites `src` with its top-left at (x, y); drawScaled fits it into a w x h box.
  void draw(const Image& src, float x, float y, float opacity = 1);
  void drawScaled(const Image& src, int x, int y, int w, int h);
  // Blends one pixel with coverage `a` (0..1) of colour c.
  void blend(int x, int y, Color c, float a);
  Color at(int x, int y) const;  // straight alpha

  // RGBA bytes, straight alpha, row by row.
  std::vector<std::uint8_t> bytes() const;

 private:
  int w_, h_;
  float zoom_ = 1;
  std::vector<float> px_;  // premultiplied RGBA
};

// A small deterministic generator seeded from a picture's name.
class Rng {
 public:
  explicit Rng(const std::string& seed);
  explicit Rng(std::uint64_t seed) : s_(seed) {}
  std::uint64_t next();
  float uniform(float lo, float hi);  // [lo, hi)
  int between(int lo, int hi);        // [lo, hi]

 private:
  std::uint64_t s_;
};

}  // namespace delve::art
