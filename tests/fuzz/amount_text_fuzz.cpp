// The amount text and num() over arbitrary doubles. An amount reads back exactly as the reference
// whole number: below 10^16 the value's whole part, from there on the digits of its shortest exact
// decimal form; num() reads back as the very value, never in exponent form.
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "core/number_text.h"
#include "require.h"

namespace delve {
namespace {

void require(bool holds, const char* what, double value, const std::string& text) {
  if (!holds) std::fprintf(stderr, "for %.17g, text '%s':\n", value, text.c_str());
  fuzz::require(holds, what);
}

// Written out here again, not taken from the game: 10^4, 10^8, ... 10^48.
constexpr std::array<std::string_view, 12> kUnits = {"만", "억", "조", "경", "해", "자",
                                                     "양", "구", "간", "정", "재", "극"};

std::string withoutLeadingZeros(std::string digits) {
  const std::size_t first = digits.find_first_not_of('0');
  return first == std::string::npos ? "0" : digits.substr(first);
}

// The whole number that a reader takes from the amount text, in decimal digits; empty when the
// text is not well formed (groups out of order, a group of more than four digits below the top
// word, leading zeros, a zero group, anything else).
std::string readBack(std::string_view text) {
  if (text.size() < 2 || text.back() != 'M') return {};
  text.remove_suffix(1);
  if (text == "0") return "0";
  std::string digits;
  int previousUnit = static_cast<int>(kUnits.size()) + 1;
  while (!text.empty()) {
    std::size_t n = 0;
    while (n < text.size() && text[n] >= '0' && text[n] <= '9') ++n;
    if (n == 0 || text[0] == '0') return {};
    const std::string_view group = text.substr(0, n);
    text.remove_prefix(n);
    int unit = 0;  // the units, without a word
    for (std::size_t u = 0; u < kUnits.size(); ++u)
      if (text.substr(0, kUnits[u].size()) == kUnits[u]) unit = static_cast<int>(u) + 1;
    if (unit > 0) text.remove_prefix(kUnits[unit - 1].size());
    if (unit == 0 && !text.empty()) return {};
    if (unit >= previousUnit) return {};
    const bool top = digits.empty();
    if (group.size() > 4 && !(top && unit == static_cast<int>(kUnits.size()))) return {};
    // The groups skipped since the previous one are zeros.
    if (!top) digits.append(std::size_t(4 * (previousUnit - unit - 1)), '0');
    digits += top ? std::string(group) : std::string(4 - group.size(), '0') + std::string(group);
    previousUnit = unit;
  }
  digits.append(std::size_t(4 * previousUnit), '0');
  return digits;
}

// Reads "<digits> times 10^exponent" (the first digit before the point) as a double.
double decimal(std::uint64_t digits, int exponent) {
  const std::string text = std::to_string(digits);
  const std::string scientific = text.substr(0, 1) + "." + text.substr(1) + "e" + std::to_string(exponent);
  return std::strtod(scientific.c_str(), nullptr);
}

// The reference: the whole part below 10^16; from there on the digits of the shortest decimal
// form that reads back as the value. printf gives the nearest decimal of each length; the shortest
// that reads back may also be one unit away from it in its last digit, the nearer one first.
std::string reference(double value) {
  if (value < 1e16) return std::to_string(static_cast<std::uint64_t>(value));
  for (int length = 1; length <= 17; ++length) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*e", length - 1, value);
    const char* e = std::strchr(text, 'e');
    std::string nearest;
    for (const char* c = text; c < e; ++c)
      if (*c != '.') nearest += *c;
    const int exponent = std::atoi(e + 1);
    const std::uint64_t digits = std::stoull(nearest);
    const double exact = value;
    std::uint64_t candidates[] = {digits, digits + 1, digits - 1};
    // Of the two neighbours, the one on the value's side of the nearest is the nearer.
    if (decimal(digits, exponent) > exact) std::swap(candidates[1], candidates[2]);
    for (std::uint64_t candidate : candidates) {
      const std::string shown = std::to_string(candidate);
      if (candidate == 0 || shown.size() != std::size_t(length)) continue;  // a carry changed the length
      if (decimal(candidate, exponent) != exact) continue;
      return shown + std::string(std::size_t(exponent + 1 - length), '0');
    }
  }
  return "unreachable";
}

}  // namespace
}  // namespace delve

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace delve;
  if (size < sizeof(double)) return 0;
  double value;
  std::memcpy(&value, data, sizeof value);

  const std::string number = num(value);
  const std::string amount = amountText(value);
  require(!amount.empty() && amount.back() == 'M', "an amount ends in M", value, amount);
  if (!std::isfinite(value)) return 0;

  double back = 0;
  const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), back);
  require(error == std::errc{} && end == number.data() + number.size() && back == value,
          "num reads back exactly", value, number);
  require(number.find_first_of("eE") == std::string::npos, "num never uses an exponent", value, number);

  if (value < 0) return 0;  // amounts of miles are never negative
  const std::string read = readBack(amount);
  require(!read.empty(), "the amount text is well formed", value, amount);
  require(withoutLeadingZeros(read) == reference(value), "the amount reads back as the reference", value,
          amount);
  return 0;
}
