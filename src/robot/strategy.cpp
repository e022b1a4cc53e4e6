/*
 * Looks strategies up in kStrategies by exact name, and joins their names with commas in table
 * order.
 */
#include "robot/strategy.h"

namespace delve {

const Strategy* findStrategy(std::string_view name) {
  for (const Strategy& s : kStrategies)
    if (s.name == name) return &s;
  return nullptr;
}

std::string strategyNames() {
  std::string names;
  for (const Strategy& s : kStrategies) {
    if (!names.empty()) names += ", ";
    names += s.name;
  }
  return names;
}

}  // namespace delve
