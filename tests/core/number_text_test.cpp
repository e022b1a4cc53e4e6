// The amount text and the whole-number text that every text of the game is written with.
#include "core/number_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace delve {
namespace {

TEST(AmountTextTest, WritesTheWholePartInGroupsOfTenThousand) {
  struct Case {
    double value;
    const char* text;
  };
  const Case cases[] = {
      {0, "0M"},
      {0.5, "0M"},
      {1, "1M"},
      {9999, "9999M"},
      {9999.99, "9999M"},
      {10000, "1만M"},
      {10005, "1만5M"},
      {12345.7, "1만2345M"},
      {100000, "10만M"},
      {96000, "9만6000M"},
      {99999999, "9999만9999M"},
      {100000000, "1억M"},
      {100000001, "1억1M"},
      {123456789, "1억2345만6789M"},
      {1000000000000, "1조M"},
      {1234567890123, "1조2345억6789만123M"},
      {9999e12, "9999조M"},
      {9999999999999998.0, "9999조9999억9999만9998M"},
  };
  for (const Case& c : cases) EXPECT_EQ(amountText(c.value), c.text) << "value " << num(c.value);
}

// Beyond 10^16 the groups go on with larger unit words instead of wrapping round to "0M".
TEST(AmountTextTest, GoesOnWithLargerUnitsFromTenToTheSixteen) {
  struct Case {
    double value;
    const char* text;
  };
  const Case cases[] = {
      {1e16, "1경M"},
      {1.5e16, "1경5000조M"},
      {1e17, "10경M"},
      {1e20, "1해M"},
      {1e48, "1극M"},
      {1e52, "10000극M"},
      {1.2345678901234566e25, "12자3456해7890경1234조5660억M"},
      {123456789012345678.0, "12경3456조7890억1234만5680M"},
  };
  for (const Case& c : cases) EXPECT_EQ(amountText(c.value), c.text) << "value " << num(c.value);
}

TEST(NumberTextTest, WholeNumbersNeverUseExponents) {
  EXPECT_EQ(num(1e10), "10000000000");
  EXPECT_EQ(num(0), "0");
  EXPECT_EQ(num(-0.0), "0");
  EXPECT_EQ(num(42), "42");
}

// A count of 10^16 or more prints the digits of its shortest exact form, written out: the binary
// value's digits past the seventeenth would read as a made-up count.
TEST(NumberTextTest, CountsFromTenToTheSixteenPrintTheirShortestExactDigits) {
  struct Case {
    double value;
    std::string text;
  };
  const Case cases[] = {
      {9007199254740993.0, "9007199254740992"},  // below 10^16 the exact digits are the shortest too
      {1e16, "10000000000000000"},
      {3e18 - 1000, "2999999999999999000"},
      {123456789012345678.0, "123456789012345680"},
      {1e20, "100000000000000000000"},
      {1e24, "1000000000000000000000000"},
      {-1e24, "-1000000000000000000000000"},
      {1.7976931348623157e308, "17976931348623157" + std::string(292, '0')},
  };
  for (const Case& c : cases) EXPECT_EQ(num(c.value), c.text);
}

}  // namespace
}  // namespace delve
