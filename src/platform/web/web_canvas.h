// The canvas on the page's 2D context: pictures that the page loaded once at start-up, text that
// the page draws with our own font files and keeps as small canvases of its own (keyed by font,
// text and colour, in a bounded cache), so that a string is laid out once, not every frame.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "platform/canvas.h"
#include "platform/catalogue.h"

namespace delve {

class WebCanvas : public Canvas {
 public:
  // What begin() clears to, as in the window.
  static constexpr Color kBackground{18, 16, 24};

  // The pictures must have loaded.
  explicit WebCanvas(const Catalogue& catalogue);

  void begin() override;
  void end() override {}
  void sprite(std::string_view name, int frame, double x, double y, double rotation, double opacity,
              SpritePart part) override;
  void text(std::string_view font, std::string_view text, double x, double y, Align align, Color color,
            double opacity, double maxWidth) override;
  void rect(const Rect& r, Color color, double opacity) override;
  void clip(std::optional<Rect> region) override;

  // True for a picture of the catalogue that loaded with no pixel short of opaque.
  bool opaque(const SpriteInfo& picture) const;

 private:
  void warnOnce(const std::string& what);
  const Catalogue& catalogue_;
  std::set<std::string> warned_;
  std::vector<bool> opaque_;  // by picture number
};

}  // namespace delve
