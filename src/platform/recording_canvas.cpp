/*
 * Stores each drawing call in a list for its kind, plus one list of kind and index that keeps the
 * order across kinds. The lookups scan a single kind's list from the front, while replay() follows
 * the order list to send the same calls to another canvas. A recording lasts until the next
 * begin(), which empties it, so pointers from the lookups must not be kept past that.
 */
#include "platform/recording_canvas.h"

namespace delve {

void RecordingCanvas::begin() {
  calls_.clear();
  sprites_.clear();
  texts_.clear();
  rects_.clear();
  clips_.clear();
}

void RecordingCanvas::sprite(std::string_view name, int frame, double x, double y, double rotation,
                             double opacity, SpritePart part) {
  // The index is taken before the push, so it names the entry about to be added: sprite, text,
  // sprite gives indexes 0, 0, 1.
  calls_.push_back({Call::Sprite, sprites_.size()});
  sprites_.push_back({std::string(name), frame, x, y, rotation, opacity, part});
}

void RecordingCanvas::text(std::string_view font, std::string_view text, double x, double y, Align align,
                           Color color, double opacity, double maxWidth) {
  calls_.push_back({Call::Text, texts_.size()});
  texts_.push_back({std::string(font), std::string(text), x, y, align, color, opacity, maxWidth});
}

void RecordingCanvas::rect(const Rect& r, Color color, double opacity) {
  calls_.push_back({Call::Fill, rects_.size()});
  rects_.push_back({r, color, opacity});
}

void RecordingCanvas::clip(std::optional<Rect> region) {
  calls_.push_back({Call::Clip, clips_.size()});
  clips_.push_back(region);
}

const DrawnText* RecordingCanvas::findText(std::string_view text) const {
  for (const DrawnText& t : texts_)
    if (t.text == text) return &t;
  return nullptr;
}

const DrawnSprite* RecordingCanvas::findSprite(std::string_view name) const {
  for (const DrawnSprite& s : sprites_)
    if (s.name == name) return &s;
  return nullptr;
}

// Positions must equal the drawn ones exactly, with no tolerance; without a text to match, the
// first one drawn there is returned.
const DrawnText* RecordingCanvas::textAt(double x, double y, std::optional<std::string_view> text) const {
  for (const DrawnText& t : texts_)
    if (t.x == x && t.y == y && (!text || t.text == *text)) return &t;
  return nullptr;
}

std::string RecordingCanvas::lineAt(double x, double y) const {
  const DrawnText* t = textAt(x, y);
  return t ? t->text : "(nothing)";
}

const DrawnSprite* RecordingCanvas::spriteAt(double x, double y) const {
  for (const DrawnSprite& s : sprites_)
    if (s.x == x && s.y == y) return &s;
  return nullptr;
}

int RecordingCanvas::countSprites(std::string_view name) const {
  int n = 0;
  for (const DrawnSprite& s : sprites_)
    if (s.name == name) ++n;
  return n;
}

// Calls begin() and end() on the target itself, and sends each clip in its old place among the
// drawing calls, so that it governs the same ones. The target must be another canvas: begin() on
// this one would empty the order list before the loop.
void RecordingCanvas::replay(Canvas& target) const {
  target.begin();
  for (const Call& call : calls_) {
    switch (call.type) {
      case Call::Sprite: {
        const DrawnSprite& s = sprites_[call.index];
        target.sprite(s.name, s.frame, s.x, s.y, s.rotation, s.opacity, s.part);
        break;
      }
      case Call::Text: {
        const DrawnText& t = texts_[call.index];
        target.text(t.font, t.text, t.x, t.y, t.align, t.color, t.opacity, t.maxWidth);
        break;
      }
      case Call::Fill: {
        const DrawnRect& r = rects_[call.index];
        target.rect(r.rect, r.color, r.opacity);
        break;
      }
      case Call::Clip:
        target.clip(clips_[call.index]);
        break;
    }
  }
  target.end();
}

}  // namespace delve
