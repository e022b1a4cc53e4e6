/*
 * Builds the scrambled copy in a new buffer, leaving the input untouched.
 */
#include "core/scramble.h"

namespace delve {

Bytes scramble(const Bytes& bytes) {
  Bytes out(bytes.size());
  const std::size_t n = bytes.size();
  // A 0 byte gives 256, which the cast wraps back to 0; 1 becomes 255.
  for (std::size_t i = 0; i < n; ++i) out[i] = static_cast<std::uint8_t>(256 - bytes[n - 1 - i]);
  return out;
}

}  // namespace delve
