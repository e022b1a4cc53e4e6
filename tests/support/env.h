// A whole number from the environment, for the long tests' knobs (DELVE_KILLS=1000), or the fallback.
#pragma once

#include <cstdlib>

namespace delve {

inline int envOr(const char* name, int fallback) {
  const char* text = std::getenv(name);
  return text != nullptr && *text != '\0' ? std::atoi(text) : fallback;
}

}  // namespace delve
