// Korean text drawn into pictures with SDL2_ttf and the system's Nanum fonts.
#pragma once

#include <map>
#include <string>
#include <utility>

#include "raster.h"

typedef struct _TTF_Font TTF_Font;

namespace delve::art {

enum class Align { Left, Centre, Right };

struct TextStyle {
  int size = 24;
  bool bold = true;
  Color colour = rgb(0xffffff);
  Color ink = rgb(0x2b1d2f);  // outline colour
  int outline = 0;            // pixels, 0 for none
  Align align = Align::Centre;
};

class Text {
 public:
  explicit Text(std::string fontDir);
  ~Text();
  Text(const Text&) = delete;
  Text& operator=(const Text&) = delete;

  // Draws `utf8` with its top at y (or its middle at y when `middle`) and x per the alignment.
  void draw(Image& img, const std::string& utf8, float x, float y, const TextStyle& style,
            bool middle = true);
  int width(const std::string& utf8, int size, bool bold);

 private:
  TTF_Font* font(int size, bool bold, int outline);

  std::string dir_;
  std::map<std::pair<int, int>, TTF_Font*> fonts_;  // (size, bold + 2 * outline)
};

}  // namespace delve::art
