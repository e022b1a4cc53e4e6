// Random numbers for tests: queued values come out first, in order, whatever the range asked;
// after them a seeded stream takes over. Every draw is recorded with its range.
#pragma once

#include <deque>
#include <vector>

#include "platform/local/seeded_random.h"

namespace delve {

class ScriptedRandom : public Random {
 public:
  struct Draw {
    double lo, hi, value;
  };

  explicit ScriptedRandom(std::uint64_t seed = 1) : fallback_(seed) {}
  void queue(std::initializer_list<double> values) { queued_.insert(queued_.end(), values); }
  void queue(double value) { queued_.push_back(value); }
  bool empty() const { return queued_.empty(); }

  double range(double lo, double hi) override {
    double value;
    if (!queued_.empty()) {
      value = queued_.front();
      queued_.pop_front();
    } else {
      value = fallback_.range(lo, hi);
    }
    draws_.push_back({lo, hi, value});
    return value;
  }
  void reseed() override { ++reseeds_; }

  const std::vector<Draw>& draws() const { return draws_; }
  int reseeds() const { return reseeds_; }
  void clearDraws() { draws_.clear(); }

 private:
  std::deque<double> queued_;
  SeededRandom fallback_;
  std::vector<Draw> draws_;
  int reseeds_ = 0;
};

}  // namespace delve
