// A canvas that draws nothing and keeps nothing: for long headless runs whose frames nobody looks at.
#pragma once

#include "platform/canvas.h"

namespace delve {

class NoCanvas : public Canvas {
 public:
  void begin() override {}
  void end() override {}
  void sprite(std::string_view, int, double, double, double, double, SpritePart) override {}
  void text(std::string_view, std::string_view, double, double, Align, Color, double, double) override {}
  void rect(const Rect&, Color, double) override {}
  void clip(std::optional<Rect>) override {}
};

}  // namespace delve
