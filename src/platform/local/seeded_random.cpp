/*
 * Spreads a 64-bit seed over a four-word state and draws uniform whole numbers from it. With a
 * seed given, a second state, the seed stream, moves on only in the constructor and in reseed().
 * What follows a reseed therefore does not depend on how many numbers were drawn before it.
 */
#include "platform/local/seeded_random.h"

#include <cmath>
#include <random>
#include <utility>

namespace delve {
namespace {

std::uint64_t splitmix(std::uint64_t& x) {
  std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

std::uint64_t rotl(std::uint64_t x, int k) {
  return (x << k) | (x >> (64 - k));
}

std::uint64_t entropy() {
  std::random_device device;
  return (std::uint64_t(device()) << 32) ^ device();
}

}  // namespace

SeededRandom::SeededRandom(std::optional<std::uint64_t> seed) : stream_(seed) {
  if (stream_)
    seedEngine(splitmix(*stream_));
  else
    seedEngine(entropy());
}

// The seed comes by value, so these four steps do not advance the seed stream.
void SeededRandom::seedEngine(std::uint64_t seed) {
  for (auto& word : state_) word = splitmix(seed);
}

void SeededRandom::reseed() {
  seedEngine(stream_ ? splitmix(*stream_) : entropy());
}

std::uint64_t SeededRandom::next() {
  const std::uint64_t result = rotl(state_[1] * 5, 7) * 9;
  const std::uint64_t t = state_[1] << 17;
  state_[2] ^= state_[0];
  state_[3] ^= state_[1];
  state_[1] ^= state_[2];
  state_[0] ^= state_[3];
  state_[2] ^= t;
  state_[3] = rotl(state_[3], 45);
  return result;
}

double SeededRandom::range(double lo, double hi) {
  lo = std::round(lo);
  hi = std::round(hi);
  if (lo > hi) std::swap(lo, hi);
  const double span = hi - lo;
  // Written as a negation so that a NaN span also lands here and never reaches the integer cast
  // below.
  if (!(span < 9007199254740992.0)) {  // 2^53: beyond it whole numbers are no longer all representable
    const double unit = double(next() >> 11) / 9007199254740992.0;
    return std::round(lo + unit * span);
  }
  const std::uint64_t n = std::uint64_t(span) + 1;
  // Rejection keeps every outcome equally likely.
  const std::uint64_t limit = UINT64_MAX - UINT64_MAX % n;
  // The limit is a multiple of n: for 1 to 6, n is 6 and the top four 64-bit values are drawn
  // again.
  std::uint64_t r;
  do r = next();
  while (r >= limit);
  return lo + double(r % n);
}

}  // namespace delve
