// Doubles as decimal text and back, alike on every standard library: the forms of std::to_chars
// (the fewest digits that read back as the very same double) and the reading rules of
// std::from_chars. The browser build's library has neither for doubles, and the save file must hold
// the same bytes wherever it was written.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace delve::decimal {

// Plain or exponent form, whichever is shorter (plain on a tie): std::to_chars(v).
std::string shortest(double value);
// Always plain: std::to_chars(v, std::chars_format::fixed).
std::string shortestFixed(double value);
// Always with an exponent: std::to_chars(v, std::chars_format::scientific).
std::string shortestScientific(double value);
// Rounded to a whole number, plain: std::to_chars(v, std::chars_format::fixed, 0).
std::string rounded(double value);

// The whole text as one number by std::from_chars' rules (no blanks, no '+', no hexadecimal;
// "inf" and "nan" read as such); nothing when it is not one or lies beyond the range of doubles.
std::optional<double> parse(std::string_view text);

// The same forms built from printf and strtod only, which every library has; the functions above
// use them where std::to_chars and std::from_chars cannot take a double.
namespace portable {
std::string shortest(double value);
std::string shortestFixed(double value);
std::string shortestScientific(double value);
std::optional<double> parse(std::string_view text);
}  // namespace portable

}  // namespace delve::decimal
