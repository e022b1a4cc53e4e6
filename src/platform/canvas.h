// What the game draws on: pictures by catalogue name, text by font name, filled rectangles.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace delve {

struct Color {
  std::uint8_t r = 0, g = 0, b = 0;
  friend bool operator==(Color, Color) = default;
};

namespace colors {
inline constexpr Color kBlack{0, 0, 0};
inline constexpr Color kWhite{255, 255, 255};
inline constexpr Color kRed{220, 30, 30};
inline constexpr Color kBlue{40, 90, 230};
}  // namespace colors

enum class Align { Left, Center, Right };

// A picture may be drawn whole or cut to its top part (a height) or its left part (a width).
struct SpritePart {
  std::optional<double> width;   // keep only this many units from the left edge
  std::optional<double> height;  // keep only this many units from the top edge
  friend bool operator==(const SpritePart&, const SpritePart&) = default;
};

struct Rect {
  double x = 0, y = 0, w = 0, h = 0;
  bool contains(double px, double py) const { return px >= x && px < x + w && py >= y && py < y + h; }
  bool overlaps(const Rect& o) const { return x < o.x + o.w && o.x < x + w && y < o.y + o.h && o.y < y + h; }
  friend bool operator==(const Rect&, const Rect&) = default;
};

class Canvas {
 public:
  virtual ~Canvas() = default;
  // Starts a frame: clears to the background colour and resets the clip.
  virtual void begin() = 0;
  virtual void end() = 0;
  // The picture's origin (from the catalogue) is placed at (x, y); rotation in degrees, counter-clockwise.
  virtual void sprite(std::string_view name, int frame, double x, double y, double rotation = 0,
                      double opacity = 1, SpritePart part = {}) = 0;
  // Text whose top edge is at y; x is its left edge, centre or right edge by the alignment. A text
  // wider than maxWidth (when above 0) is drawn scaled down to that width, centred on its line.
  virtual void text(std::string_view font, std::string_view text, double x, double y, Align align,
                    Color color, double opacity = 1, double maxWidth = 0) = 0;
  virtual void rect(const Rect& r, Color color, double opacity = 1) = 0;
  // Everything drawn until the next clip() lands only inside the region; nullopt clears the clip.
  virtual void clip(std::optional<Rect> region) = 0;
};

}  // namespace delve
