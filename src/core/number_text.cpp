#include "core/number_text.h"

#include <array>
#include <charconv>
#include <cmath>
#include <string_view>

namespace delve {

std::string num(double value) {
  if (!std::isfinite(value)) return value != value ? "nan" : (value > 0 ? "inf" : "-inf");
  char buffer[400];
  std::to_chars_result result;
  if (value == std::trunc(value))
    result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 0);
  else
    result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
  std::string text(buffer, result.ptr);
  if (text == "-0") text = "0";
  return text;
}

namespace {
// Unit words of the groups above the units: 10^4, 10^8, ... 10^48.
constexpr std::array<std::string_view, 12> kUnitWords = {"만", "억", "조", "경", "해", "자",
                                                        "양", "구", "간", "정", "재", "극"};
}  // namespace

std::string amountText(double v) {
  // Below 10^16 this is exactly four groups (units, 만, 억, 조). From 10^16 on the groups go on
  // with the larger unit words instead of wrapping, so big fortunes never read as "0M".
  int groups = 1;
  while (groups < 1 + static_cast<int>(kUnitWords.size()) && v >= std::pow(10.0, 4.0 * groups)) ++groups;
  std::string text;
  for (int i = groups; i >= 1; --i) {
    double group = std::trunc(std::fmod(v, std::pow(10.0, 4.0 * i)) / std::pow(10.0, 4.0 * (i - 1)));
    if (i == groups && groups == 1 + static_cast<int>(kUnitWords.size()))
      group = std::trunc(v / std::pow(10.0, 4.0 * (i - 1)));  // the top group takes everything above
    if (group == 0) continue;
    text += num(group);
    if (i > 1) text += kUnitWords[i - 2];
  }
  if (text.empty()) text = "0";
  return text + "M";
}

}  // namespace delve
