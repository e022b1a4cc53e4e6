// The world's numbers for kind names: a kind named for the first time gets the next number, and
// objects, counts and lists are kept by number. Code names kinds by the same constants each time,
// so a name met at the same address is first checked against the kind it was there last time: one
// comparison of the name where the table costs a hash and a search. The check compares the name
// itself, so an address that now holds another name (a reused buffer) is looked up afresh.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/name_hash.h"

namespace delve {

class KindNumbers {
 public:
  static constexpr std::uint32_t kNone = ~std::uint32_t(0);

  // The kind's number, given it now if it has none.
  std::uint32_t add(std::string_view kind) {
    const auto [entry, added] = numbers_.try_emplace(std::string(kind), std::uint32_t(numbers_.size()));
    if (added) names_.push_back(&entry->first);
    return entry->second;
  }
  // The kind's number, or kNone when no object ever had the kind.
  std::uint32_t find(std::string_view kind) const {
    Recent& recent = recent_[(reinterpret_cast<std::uintptr_t>(kind.data()) >> 3) % kRecent];
    if (recent.data && recent.data == kind.data() && sameName(*names_[recent.number], kind))
      return recent.number;
    const auto found = numbers_.find(kind);
    if (found == numbers_.end()) return kNone;
    recent = {kind.data(), found->second};
    return found->second;
  }
  // How many kinds have numbers (the numbers are 0 to size() - 1).
  std::size_t size() const { return numbers_.size(); }

 private:
  std::unordered_map<std::string, std::uint32_t, NameHash, std::equal_to<>> numbers_;
  std::vector<const std::string*> names_;  // by number, the keys of numbers_
  struct Recent {
    const char* data = nullptr;
    std::uint32_t number = 0;
  };
  static constexpr std::size_t kRecent = 64;
  mutable std::array<Recent, kRecent> recent_{};
};

}  // namespace delve
