// A property that a fuzz target checks: when it does not hold, the input is a finding, and the
// fuzzer keeps it.
#pragma once

#include <cstdio>
#include <cstdlib>

namespace delve::fuzz {

inline void require(bool holds, const char* what) {
  if (holds) return;
  std::fprintf(stderr, "property broken: %s\n", what);
  std::abort();
}

}  // namespace delve::fuzz
