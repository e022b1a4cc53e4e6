// The texts of a row of numbers as last made, each made again only when its number changed: most
// fields stand still between two saves, and turning doubles into text is most of a save's work.
// A number counts as changed when its bits do, so that -0 and 0 differ and a NaN equals itself.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

namespace delve {

template <std::size_t N>
class NumberTextCache {
 public:
  // The text of `value` in slot i: `make(value)` when the slot held another number (or none).
  template <class Make>
  const std::string& text(std::size_t i, double value, Make&& make) {
    Slot& slot = slots_[i];
    std::uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    if (!slot.made || slot.bits != bits) {
      slot.text = make(value);
      slot.bits = bits;
      slot.made = true;
    }
    return slot.text;
  }

 private:
  struct Slot {
    std::uint64_t bits = 0;
    bool made = false;
    std::string text;
  };
  std::array<Slot, N> slots_{};
};

}  // namespace delve
