// How numbers become text on screen.
#pragma once

#include <string>

namespace delve {

// A number in plain decimal digits: whole numbers without decimals and never in exponent form
// (1e10 is "10000000000"); others, and whole numbers from 10^16 on, with the fewest digits that
// read back as the same value (1e24 is "1000000000000000000000000").
std::string num(double value);

// The amount text of mile amounts: whole part in groups of 10^4 with 만, 억, 조 (and beyond 10^16
// 경, 해, 자, 양, 구, 간, 정, 재, 극), no separators, then "M".
std::string amountText(double value);

}  // namespace delve
