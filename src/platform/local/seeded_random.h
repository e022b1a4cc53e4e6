// Random numbers from our own engine (xoshiro256**) and our own mapping to ranges, so that the same
// seed gives the same draws on every compiler and standard library.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "platform/random.h"

namespace delve {

class SeededRandom : public Random {
 public:
  // With a seed every reseed() takes the next seed of a deterministic stream; without one it
  // takes a fresh seed from the system's entropy source.
  explicit SeededRandom(std::optional<std::uint64_t> seed = std::nullopt);
  double range(double lo, double hi) override;
  void reseed() override;

  std::uint64_t next();

 private:
  void seedEngine(std::uint64_t seed);
  std::array<std::uint64_t, 4> state_{};
  std::optional<std::uint64_t> stream_;  // state of the seed stream when deterministic
};

}  // namespace delve
