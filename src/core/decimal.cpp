#include "core/decimal.h"

#include <cctype>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace delve::decimal {
namespace portable {
namespace {

// v = ±d.ddd × 10^exponent, with the fewest digits that read back as v.
struct Digits {
  bool negative = false;
  std::string digits;
  int exponent = 0;
};

Digits split(std::string_view scientific) {
  Digits d;
  const std::size_t e = scientific.find('e');
  for (char c : scientific.substr(0, e))
    if (c != '.') d.digits += c;
  d.exponent = std::atoi(scientific.data() + e + 1);
  return d;
}

bool readsBack(const Digits& d, double magnitude) {
  const std::string text = d.digits + "e" + std::to_string(d.exponent - int(d.digits.size()) + 1);
  return std::strtod(text.c_str(), nullptr) == magnitude;
}

// The digits one unit of their last place up or down (at most 17 digits, so they fit a uint64).
Digits stepped(const Digits& d, int step) {
  const std::uint64_t value =
      std::strtoull(d.digits.c_str(), nullptr, 10) + std::uint64_t(std::int64_t(step));
  Digits out = d;
  out.digits = std::to_string(value);
  out.exponent += int(out.digits.size()) - int(d.digits.size());
  while (out.digits.size() > 1 && out.digits.back() == '0') out.digits.pop_back();
  return out;
}

Digits shortestDigits(double value) {
  const double magnitude = std::fabs(value);
  Digits best;
  if (value == 0) {
    best.digits = "0";
  } else {
    char text[40];
    // printf rounds correctly, so at each length the nearest text is the one to try first; beside
    // a power of two the gap below is half the gap above, and then the next text up may read back
    // where the nearest does not.
    for (int precision = 0; precision <= 16; ++precision) {
      std::snprintf(text, sizeof text, "%.*e", precision, magnitude);
      const Digits nearest = split(text);
      if (readsBack(nearest, magnitude)) {
        best = nearest;
        break;
      }
      if (const Digits up = stepped(nearest, 1); readsBack(up, magnitude)) {
        best = up;
        break;
      }
      if (const Digits down = stepped(nearest, -1); nearest.digits != "1" && readsBack(down, magnitude)) {
        best = down;
        break;
      }
    }
  }
  best.negative = std::signbit(value);
  return best;
}

std::string sign(const Digits& d) {
  return d.negative ? "-" : "";
}

std::string fixedForm(const Digits& d) {
  const std::string& digits = d.digits;
  const int n = int(digits.size());
  if (d.exponent < 0) return sign(d) + "0." + std::string(std::size_t(-d.exponent - 1), '0') + digits;
  if (n <= d.exponent + 1) return sign(d) + digits + std::string(std::size_t(d.exponent + 1 - n), '0');
  return sign(d) + digits.substr(0, std::size_t(d.exponent) + 1) + "." +
         digits.substr(std::size_t(d.exponent) + 1);
}

std::string scientificForm(const Digits& d) {
  std::string text = sign(d) + d.digits.substr(0, 1);
  if (d.digits.size() > 1) text += "." + d.digits.substr(1);
  const int magnitude = std::abs(d.exponent);
  text += d.exponent < 0 ? "e-" : "e+";
  if (magnitude < 10) text += '0';
  return text + std::to_string(magnitude);
}

// `lower` in lower case.
bool sameLetters(std::string_view text, std::string_view lower) {
  if (text.size() != lower.size()) return false;
  for (std::size_t i = 0; i < text.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(text[i])) != lower[i]) return false;
  return true;
}

// "inf", "infinity", "nan" or "nan(chars)", in any case.
bool special(std::string_view word) {
  if (sameLetters(word, "inf") || sameLetters(word, "infinity") || sameLetters(word, "nan")) return true;
  if (word.size() < 5 || !sameLetters(word.substr(0, 4), "nan(") || word.back() != ')') return false;
  for (char c : word.substr(4, word.size() - 5))
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') return false;
  return true;
}

// True when the whole text is one number of std::from_chars' general format.
bool wellFormed(std::string_view text) {
  std::size_t i = 0;
  if (i < text.size() && text[i] == '-') ++i;
  if (special(text.substr(i))) return true;
  auto digitsFrom = [&](std::size_t& at) {
    const std::size_t start = at;
    while (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at]))) ++at;
    return at - start;
  };
  std::size_t mantissa = digitsFrom(i);
  if (i < text.size() && text[i] == '.') {
    ++i;
    mantissa += digitsFrom(i);
  }
  if (mantissa == 0) return false;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    if (digitsFrom(i) == 0) return false;
  }
  return i == text.size();
}

}  // namespace

std::string shortest(double value) {
  if (!std::isfinite(value)) return std::isnan(value) ? "nan" : value < 0 ? "-inf" : "inf";
  std::string fixed = shortestFixed(value), scientific = shortestScientific(value);
  return scientific.size() < fixed.size() ? scientific : fixed;
}

// A whole number's plain form is its exact value: as short as its shortest digits padded with
// zeros, and nearer.
std::string shortestFixed(double value) {
  if (!std::isfinite(value)) return shortest(value);
  return value == std::trunc(value) ? rounded(value) : fixedForm(shortestDigits(value));
}

std::string shortestScientific(double value) {
  if (!std::isfinite(value)) return shortest(value);
  return scientificForm(shortestDigits(value));
}

std::optional<double> parse(std::string_view text) {
  if (!wellFormed(text)) return std::nullopt;
  const std::string copy(text);
  errno = 0;
  const double value = std::strtod(copy.c_str(), nullptr);
  // Out of range is a value that overflows or vanishes to zero; a tiny subnormal still reads.
  if (errno == ERANGE && (value == 0 || std::isinf(value))) return std::nullopt;
  return value;
}

}  // namespace portable

// The library's own where it has them: quicker, and the standard that the portable forms follow.
#if defined(__cpp_lib_to_chars)

namespace {
template <class... Format>
std::string viaToChars(double value, Format... format) {
  char buffer[400];  // the plain form of the largest double has 309 digits
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, format...);
  return std::string(buffer, result.ptr);
}
}  // namespace

std::string shortest(double value) {
  return viaToChars(value);
}
std::string shortestFixed(double value) {
  return viaToChars(value, std::chars_format::fixed);
}
std::string shortestScientific(double value) {
  return viaToChars(value, std::chars_format::scientific);
}

std::optional<double> parse(std::string_view text) {
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return value;
}

#else

std::string shortest(double value) {
  return portable::shortest(value);
}
std::string shortestFixed(double value) {
  return portable::shortestFixed(value);
}
std::string shortestScientific(double value) {
  return portable::shortestScientific(value);
}
std::optional<double> parse(std::string_view text) {
  return portable::parse(text);
}

#endif

std::string rounded(double value) {
  if (!std::isfinite(value)) return portable::shortest(value);
  char buffer[400];
  const int length = std::snprintf(buffer, sizeof buffer, "%.0f", value);
  return std::string(buffer, std::size_t(length));
}

}  // namespace delve::decimal
