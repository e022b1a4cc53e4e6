// Whether three doubles are all zero, of either sign: the motion phase asks it of every object every
// frame (friction, speed and animation speed), and most objects never move. So the three are tested
// on their bits at once: a value's bits shifted past the sign are zero only for 0 and -0. They are
// taken where they lie, so that the bits come straight from memory rather than through a register
// of floating point.
#pragma once

#include <cstdint>
#include <cstring>

namespace delve {

inline bool allZero(const double& a, const double& b, const double& c) {
  std::uint64_t x, y, z;
  std::memcpy(&x, &a, sizeof x);
  std::memcpy(&y, &b, sizeof y);
  std::memcpy(&z, &c, sizeof z);
  return ((x | y | z) << 1) == 0;
}

}  // namespace delve
