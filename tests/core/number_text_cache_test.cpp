// The save's texts of its numbers, made again only when a number's bits change.
#include "core/number_text_cache.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace delve {
namespace {

TEST(NumberTextCache, MadeAgainExactlyWhenTheBitsChange) {
  NumberTextCache<2> texts;
  int made = 0;
  const auto text = [&](std::size_t slot, double value) {
    return texts.text(slot, value, [&](double v) {
      ++made;
      return std::to_string(v) + (std::signbit(v) ? "-" : "+");
    });
  };
  constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
  struct Step {
    std::size_t slot;
    double value;
    int madeAfter;
  } steps[] = {
      {0, 0.0, 1},                 // first look
      {0, 0.0, 1},                 // unchanged
      {0, -0.0, 2},                // equal as numbers, but another text
      {1, -0.0, 3},                // the other slot has its own
      {0, kNaN, 4}, {0, kNaN, 4},  // a NaN is the same as itself
      {0, 7.5, 5},  {1, -0.0, 5},
  };
  for (const Step& s : steps) {
    text(s.slot, s.value);
    EXPECT_EQ(made, s.madeAfter) << "slot " << s.slot << " value " << s.value;
  }
  EXPECT_EQ(text(0, 7.5), "7.500000+");
  EXPECT_EQ(text(1, -0.0), "-0.000000-");
}

}  // namespace
}  // namespace delve
