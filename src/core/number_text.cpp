#include "core/number_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <string_view>

#include "core/decimal.h"

namespace delve {

namespace {

// A whole number from 10^16 on, as the digits of its shortest text that reads back as the same value,
// written out with zeros: the binary value's digits past the seventeenth are noise and would show
// as made-up amounts (1e24 is "1000000000000000000000000", not "999999999999999983222784").
std::string wholeDigits(double v) {
  const std::string scientific = decimal::shortestScientific(std::abs(v));
  const std::string_view sci(scientific);
  const std::size_t e = sci.find('e');
  std::string digits = v < 0 ? "-" : "";
  const std::size_t first = digits.size();
  for (char c : sci.substr(0, e))
    if (c != '.') digits += c;
  int exponent = 0;
  std::from_chars(sci.data() + e + 1 + (sci[e + 1] == '+'), sci.data() + sci.size(), exponent);
  digits.append(first + std::size_t(exponent) + 1 - digits.size(), '0');
  return digits;
}

}  // namespace

std::string num(double value) {
  if (!std::isfinite(value)) return value != value ? "nan" : (value > 0 ? "inf" : "-inf");
  // Most texts are whole numbers of a handful of digits: print those as integers, which is much
  // quicker than the decimal forms of a double. Below 10^16 a whole double's digits are all exact.
  if (value == std::trunc(value) && std::abs(value) < 1e16) {
    char buffer[24];
    const auto whole = std::to_chars(buffer, buffer + sizeof buffer, static_cast<long long>(value));
    return std::string(buffer, whole.ptr);
  }
  if (value == std::trunc(value)) return wholeDigits(value);
  std::string text = decimal::shortestFixed(value);
  if (text == "-0") text = "0";
  return text;
}

namespace {

// Unit words of the groups above the units: 10^4, 10^8, ... 10^48.
constexpr std::array<std::string_view, 12> kUnitWords = {"만", "억", "조", "경", "해", "자",
                                                         "양", "구", "간", "정", "재", "극"};

// Up to 10^16 the value's whole part goes into four groups of four digits.
std::string smallAmount(double v) {
  int j = v >= 1e12 ? 4 : v >= 1e8 ? 3 : v >= 1e4 ? 2 : 1;
  std::string text;
  for (int i = j; i >= 1; --i) {
    const double group = std::trunc(std::fmod(v, std::pow(10.0, 4 * i)) / std::pow(10.0, 4 * (i - 1)));
    if (group == 0) continue;
    text += num(group);
    if (i > 1) text += kUnitWords[i - 2];
  }
  return text.empty() ? "0" : text;
}

// From 10^16 on, the digits come from the shortest text that reads back as the same value (see
// wholeDigits); the powers of ten above 10^22 are not exact either, so dividing by them would
// misplace digits.
std::string largeAmount(double v) {
  const std::string digits = wholeDigits(std::trunc(v));

  // Groups of four from the right; the top unit word takes everything above it.
  const int groups = std::min<int>(int(digits.size() + 3) / 4, 1 + int(kUnitWords.size()));
  std::string text;
  std::size_t begin = 0;
  for (int i = groups; i >= 1; --i) {
    const std::size_t end = digits.size() - std::size_t(4 * (i - 1));
    std::string_view group(digits.data() + begin, end - begin);
    begin = end;
    const std::size_t first = group.find_first_not_of('0');
    if (first == std::string_view::npos) continue;
    text += group.substr(first);
    if (i > 1) text += kUnitWords[i - 2];
  }
  return text;
}

}  // namespace

std::string amountText(double v) {
  if (!std::isfinite(v)) return num(v) + "M";
  // Below 10^16 the text is four groups (units, 만, 억, 조). Beyond, it goes on with the larger
  // unit words instead of wrapping round, so that big fortunes never read as "0M".
  return (v < 1e16 ? smallAmount(v) : largeAmount(v)) + "M";
}

}  // namespace delve
