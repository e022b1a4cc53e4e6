// A canvas that keeps the draw calls of the last frame, so that tests can ask what was drawn and
// where, and so that a headless run can still be turned into a picture by replaying them.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/canvas.h"

namespace delve {

struct DrawnSprite {
  std::string name;
  int frame = 0;
  double x = 0, y = 0, rotation = 0, opacity = 1;
  SpritePart part;
  friend bool operator==(const DrawnSprite&, const DrawnSprite&) = default;
};

struct DrawnText {
  std::string font, text;
  double x = 0, y = 0;
  Align align = Align::Left;
  Color color;
  double opacity = 1;
  double maxWidth = 0;
  friend bool operator==(const DrawnText&, const DrawnText&) = default;
};

struct DrawnRect {
  Rect rect;
  Color color;
  double opacity = 1;
  friend bool operator==(const DrawnRect&, const DrawnRect&) = default;
};

class RecordingCanvas : public Canvas {
 public:
  struct Call {
    enum Type { Sprite, Text, Fill, Clip } type;
    std::size_t index = 0;  // into the list of its type; for Clip, into clips
    friend bool operator==(const Call&, const Call&) = default;
  };

  void begin() override;
  void end() override {}
  void sprite(std::string_view name, int frame, double x, double y, double rotation, double opacity,
              SpritePart part) override;
  void text(std::string_view font, std::string_view text, double x, double y, Align align, Color color,
            double opacity, double maxWidth) override;
  void rect(const Rect& r, Color color, double opacity) override;
  void clip(std::optional<Rect> region) override;

  const std::vector<DrawnSprite>& sprites() const { return sprites_; }
  const std::vector<DrawnText>& texts() const { return texts_; }
  const std::vector<DrawnRect>& rects() const { return rects_; }
  // Every call in the order drawn; a Clip call's index is into clips().
  const std::vector<Call>& calls() const { return calls_; }
  const std::vector<std::optional<Rect>>& clips() const { return clips_; }

  // The first text drawn with exactly this content, or null.
  const DrawnText* findText(std::string_view text) const;
  const DrawnSprite* findSprite(std::string_view name) const;
  // The first text drawn at exactly (x, y) (with this content, when given), or null.
  const DrawnText* textAt(double x, double y, std::optional<std::string_view> text = std::nullopt) const;
  // The content of the first text drawn at exactly (x, y), or "(nothing)".
  std::string lineAt(double x, double y) const;
  // The first picture drawn at exactly (x, y), or null.
  const DrawnSprite* spriteAt(double x, double y) const;
  int countSprites(std::string_view name) const;

  // Two frames that drew exactly the same look the same.
  friend bool operator==(const RecordingCanvas& a, const RecordingCanvas& b) {
    return a.calls_ == b.calls_ && a.sprites_ == b.sprites_ && a.texts_ == b.texts_ && a.rects_ == b.rects_ &&
           a.clips_ == b.clips_;
  }

  // Draws the recorded frame again, in the same order, on another canvas.
  void replay(Canvas& target) const;

 private:
  std::vector<Call> calls_;
  std::vector<DrawnSprite> sprites_;
  std::vector<DrawnText> texts_;
  std::vector<DrawnRect> rects_;
  std::vector<std::optional<Rect>> clips_;
};

}  // namespace delve
