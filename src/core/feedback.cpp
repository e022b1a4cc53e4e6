/*
 * Finds the newest matching cue by letting each later hit replace the earlier one, since forEach
 * runs oldest first.
 */
#include "core/feedback.h"

namespace delve {

const Cue* Feedback::latest(CueKind kind, std::string_view control, std::int64_t now,
                            std::int64_t within) const {
  const Cue* found = nullptr;
  forEach(now, within, [&](const Cue& c, std::int64_t) {
    if (c.kind == kind && c.at.control == control) found = &c;
  });
  // Points into the ring itself, so later posts can overwrite the cue.
  return found;
}

const Cue* Feedback::latest(CueKind kind, std::int64_t now, std::int64_t within) const {
  const Cue* found = nullptr;
  forEach(now, within, [&](const Cue& c, std::int64_t) {
    if (c.kind == kind) found = &c;
  });
  return found;
}

}  // namespace delve
