/*
 * Holds the project's own conversions between doubles and text against the standard library. Where
 * the library has floating-point to_chars, a long list of doubles is written in three forms by
 * both and must match, and a list of texts is read by both and must be accepted, refused and
 * valued alike. The last test needs no such library: it writes random doubles and reads them back.
 * The random generators have fixed seeds, so a failing value turns up again on the next run.
 */
#include "core/decimal.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <vector>

namespace delve {
namespace {

// The browser build writes the save file with the portable forms, the desktop with the library's:
// they must give the same text for every double, or a save copied between them changes.
#if defined(__cpp_lib_to_chars)

template <class... Format>
std::string library(double value, Format... format) {
  // The longest fixed forms, those of the tiniest doubles, have a little over 320 characters, so
  // 400 is enough. to_chars writes no closing zero, so the length comes from the returned pointer.
  char buffer[400];
  return std::string(buffer, std::to_chars(buffer, buffer + sizeof buffer, value, format...).ptr);
}

std::vector<double> telling() {
  std::vector<double> values = {0.0,
                                -0.0,
                                1,
                                100,
                                1e20,
                                1e21,
                                1e22,
                                1e23,
                                123456789012345678.0,
                                0.1,
                                0.0001,
                                0.00001,
                                1.5e-7,
                                2.5,
                                -1234.5,
                                9007199254740993.0,
                                std::numeric_limits<double>::denorm_min(),
                                std::numeric_limits<double>::min(),
                                std::numeric_limits<double>::max(),
                                std::numeric_limits<double>::epsilon()};
  // Powers of two are where the gap below a value is half the gap above it.
  for (int e = -1074; e <= 1023; ++e) values.push_back(std::ldexp(1.0, e));
  // Amounts of the game: whole numbers and tenths at every size.
  for (double v = 1; v < 1e300; v *= 7.3) values.insert(values.end(), {std::round(v), v / 10, -v});
  std::mt19937_64 bits(2024);
  // Random bit patterns spread over the exponents and both signs, unlike random values from a
  // range. Infinities and NaNs are left out and drawn again, so the list ends with 30000 finite
  // values.
  while (values.size() < 30000) {
    const double v = std::bit_cast<double>(bits());
    if (std::isfinite(v)) values.push_back(v);
  }
  return values;
}

TEST(Decimal, PortableFormsAreTheLibrarysForEveryKindOfDouble) {
  int failures = 0;
  for (double v : telling()) {
    const std::string expected[] = {library(v), library(v, std::chars_format::fixed),
                                    library(v, std::chars_format::scientific)};
    // The order must match that of expected, as form indexes both.
    const std::string got[] = {decimal::portable::shortest(v), decimal::portable::shortestFixed(v),
                               decimal::portable::shortestScientific(v)};
    // Each mismatch is counted but only the first ten are reported, so a broken form does not
    // flood the output.
    for (int form = 0; form < 3; ++form)
      if (got[form] != expected[form] && ++failures <= 10)
        ADD_FAILURE() << "form " << form << " of " << expected[0] << ": got " << got[form] << ", expected "
                      << expected[form];
  }
  EXPECT_EQ(failures, 0);
}

TEST(Decimal, PortableReadingFollowsFromChars) {
  // clang-format off
  const char* texts[] = {"0", "-0", "1.5", "+1", " 1", "1 ", "1.", ".5", ".", "-", "", "1e", "1e+", "1e5",
                         "1E-5", "-.5e-3", "0x10", "1e400", "1e-400", "4e-320", "inf", "-inf", "nan",
                         "INFINITY", "nan(7)", "nanx", "infx", "1.5.2", "12a", "--1", "1e+-3", "00012",
                         "9007199254740993", "1.7976931348623157e308", "1.7976931348623159e308"};
  // clang-format on
  for (const char* text : texts) {
    const std::string_view t(text);
    double expected = 0;
    const auto result = std::from_chars(t.data(), t.data() + t.size(), expected);
    // from_chars stops without an error at the first character it cannot use, so 1.5.2 would give
    // 1.5; demanding that the whole text is used makes that a refusal. 1e400 is refused for its
    // range error.
    const bool reads = result.ec == std::errc{} && result.ptr == t.data() + t.size();
    const std::optional<double> got = decimal::portable::parse(t);
    ASSERT_EQ(got.has_value(), reads) << "'" << text << "'";
    // A NaN only has to be accepted, as its bits may differ. Other values are compared by their
    // bits, which tells -0 from 0.
    if (reads && !std::isnan(expected)) {
      EXPECT_EQ(std::bit_cast<std::uint64_t>(*got), std::bit_cast<std::uint64_t>(expected)) << text;
    }
  }
}

#endif

TEST(Decimal, EveryShortestFormReadsBackAsTheSameDouble) {
  std::mt19937_64 bits(7);
  for (int i = 0; i < 20000; ++i) {
    const double v = std::bit_cast<double>(bits());
    if (!std::isfinite(v)) continue;
    for (const std::string& text :
         {decimal::shortest(v), decimal::shortestFixed(v), decimal::shortestScientific(v)}) {
      const std::optional<double> back = decimal::parse(text);
      ASSERT_TRUE(back) << text;
      ASSERT_EQ(*back, v) << text;
    }
  }
  // The double nearest to 1e23 is 99999999999999991611392, so rounded writes the exact value and
  // not the shortest digits.
  EXPECT_EQ(decimal::rounded(2.5e18), "2500000000000000000");
  EXPECT_EQ(decimal::rounded(1e23), "99999999999999991611392");
}

}  // namespace
}  // namespace delve
