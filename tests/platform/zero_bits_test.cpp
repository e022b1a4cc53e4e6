// The motion phase's test of three doubles on their bits.
#include "platform/zero_bits.h"

#include <gtest/gtest.h>

#include <limits>

namespace delve {
namespace {

// Negative zero differs from zero only in its sign bit, which must be ignored, while the smallest
// denormal has a single other bit set and must count. Non-zero values appear in each of the three
// positions.
TEST(ZeroBits, OnlyZeroesOfEitherSignAreZero) {
  constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
  constexpr double kTiniest = std::numeric_limits<double>::denorm_min();
  struct Case {
    double a, b, c;
    bool zero;
  } cases[] = {
      {0, 0, 0, true},     {-0.0, 0, -0.0, true}, {kTiniest, 0, 0, false}, {0, -kTiniest, 0, false},
      {0, 0, kNaN, false}, {0, 0, -1, false},     {0, 1e300, 0, false},    {-0.0, -0.0, -0.0, true},
  };
  for (const Case& c : cases) EXPECT_EQ(allZero(c.a, c.b, c.c), c.zero) << c.a << " " << c.b << " " << c.c;
}

}  // namespace
}  // namespace delve
