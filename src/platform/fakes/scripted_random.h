// Random numbers for tests: queued draws come out first, in order, each with the range that the
// test says the game asks for it; after them a seeded stream takes over. A queued draw that the
// game asks for with another range, or whose value lies outside its range, is a fault of the game
// or of the test, and ends the test with both ranges named. Every draw is recorded with its range.
#pragma once

#include <algorithm>
#include <deque>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/local/seeded_random.h"

namespace delve {

class ScriptedRandom : public Random {
 public:
  struct Draw {
    double lo, hi, value;
  };

  explicit ScriptedRandom(std::uint64_t seed = 1) : fallback_(seed) {}
  // Draws in the order the game asks for them: {lo, hi, value}, the range as the game asks for it.
  void queue(std::initializer_list<Draw> draws) {
    for (const Draw& d : draws) queue(d);
  }
  void queue(const Draw& draw) {
    if (!(std::min(draw.lo, draw.hi) <= draw.value && draw.value <= std::max(draw.lo, draw.hi)))
      throw std::logic_error("a queued draw of " + text(draw.value) + " lies outside its range " +
                             range(draw));
    queued_.push_back(draw);
  }
  bool empty() const { return queued_.empty(); }
  // Forgets the queued draws that the game did not ask for.
  void dropQueued() { queued_.clear(); }

  double range(double lo, double hi) override {
    double value;
    if (!queued_.empty()) {
      const Draw next = queued_.front();
      queued_.pop_front();
      if (next.lo != lo || next.hi != hi)
        throw std::logic_error("draw " + std::to_string(draws_.size() + 1) + " was queued for " +
                               range(next) + " but the game asked for " + range({lo, hi, 0}));
      value = next.value;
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
  static std::string text(double v) {
    std::string t = std::to_string(v);
    t.erase(t.find_last_not_of('0') + 1);
    if (!t.empty() && t.back() == '.') t.pop_back();
    return t;
  }
  static std::string range(const Draw& d) { return "[" + text(d.lo) + ", " + text(d.hi) + "]"; }

  std::deque<Draw> queued_;
  SeededRandom fallback_;
  std::vector<Draw> draws_;
  int reseeds_ = 0;
};

}  // namespace delve
