// The game's fixed texts, from which func fills its tables at start-up.
#pragma once

#include <array>
#include <string_view>

namespace delve::texts {

extern const std::array<std::string_view, 13> kStatLabels;
// Ore price labels by lot size: row 0 lot 1, row 1 lot 10, row 2 lot 100, row 3 lot 1000; columns ore 1..8.
extern const std::array<std::array<std::string_view, 8>, 4> kOrePriceLabels;
extern const std::array<std::string_view, 31> kWeaponNames;
extern const std::array<std::string_view, 7> kHelmetNames, kBodyArmourNames, kTrouserNames;
extern const std::array<std::string_view, 16> kMessages;

}  // namespace delve::texts
