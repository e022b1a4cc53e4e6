// The numbers the player robot keeps in mind under names (what it last did, and when): a handful,
// looked up several times a frame. Errands name their notes with the same literal each time, so a
// name is first looked for by its address, then by its text; the address's match is checked on the
// text as well, so a name whose buffer now holds other text is never taken for the old one. The
// notes stay in place (a deque), so a reference to one lasts.
#pragma once

#include <deque>
#include <string>
#include <string_view>

#include "platform/name_hash.h"

namespace delve {

class Notes {
 public:
  // The note under this name, 0 until it is first set.
  double& operator[](std::string_view name) {
    for (Note& note : notes_)
      if (note.seenAt == name.data() && sameName(note.name, name)) return note.value;
    for (Note& note : notes_)
      if (note.name == name) {
        note.seenAt = name.data();
        return note.value;
      }
    notes_.push_back({std::string(name), name.data(), 0});
    return notes_.back().value;
  }

 private:
  struct Note {
    std::string name;
    const char* seenAt;  // where the name was last given
    double value;
  };
  std::deque<Note> notes_;
};

}  // namespace delve
