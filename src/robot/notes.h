// The numbers the player robot keeps in mind under names (what it last did, and when): a handful,
// looked up several times a frame. Errands name their notes with the same literal each time, so a
// name is first looked for by its address, in a small table of the addresses met lately, then by
// its text; the address's match is checked on the text as well, so a name whose buffer now holds
// other text is never taken for the old one. The notes stay in place (a deque), so a reference to
// one lasts.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>

#include "platform/name_hash.h"

namespace delve {

class Notes {
 public:
  // The note under this name, 0 until it is first set.
  double& operator[](std::string_view name) {
    Seen& seen = seen_[(reinterpret_cast<std::uintptr_t>(name.data()) >> 3) % kSeen];
    if (seen.note && seen.at == name.data() && sameName(seen.note->name, name)) return seen.note->value;
    Note* note = nullptr;
    for (Note& n : notes_)
      if (n.name == name) {
        note = &n;
        break;
      }
    if (!note) note = &notes_.emplace_back(Note{std::string(name), 0});
    seen = {name.data(), note};
    return note->value;
  }

 private:
  struct Note {
    std::string name;
    double value;
  };
  // An address a name was given at, and its note.
  struct Seen {
    const char* at = nullptr;
    Note* note = nullptr;
  };
  static constexpr std::size_t kSeen = 64;
  std::deque<Note> notes_;
  std::array<Seen, kSeen> seen_{};
};

}  // namespace delve
