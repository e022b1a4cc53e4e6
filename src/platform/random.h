// Uniform whole numbers over closed ranges, and reseeding.
#pragma once

namespace delve {

class Random {
 public:
  virtual ~Random() = default;
  // A whole number from lo to hi, both included; the bounds may come in either order.
  // They are rounded to whole numbers first. A range wider than 2^53 is drawn as a uniform real
  // and rounded, so that amounts far beyond 64-bit integers still roll.
  virtual double range(double lo, double hi) = 0;
  // Reseeds from an unpredictable source (or the next seed of a deterministic stream).
  virtual void reseed() = 0;
};

}  // namespace delve
