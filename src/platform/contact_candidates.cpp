/*
 * Filters the first `count` objects by answers cached per kind, and returns the previous list
 * untouched while the membership matches.
 */
#include "platform/contact_candidates.h"

#include "platform/object.h"

namespace delve {

const std::vector<Object*>& ContactCandidates::of(const Object& subject,
                                                  const std::vector<std::unique_ptr<Object>>& objects,
                                                  std::size_t count, std::uint64_t membership,
                                                  std::size_t kinds) {
  const bool whole = count == objects.size();
  // The subject is not part of this check, so one instance must serve one subject.
  if (whole && listOf_ == membership) return list_;
  if (wants_.size() < kinds) wants_.resize(kinds, -1);
  list_.clear();
  for (std::size_t j = 0; j < count; ++j) {
    Object* b = objects[j].get();
    if (b == &subject) continue;
    std::int8_t& answer = wants_[b->kindNumber_];
    if (answer < 0) answer = subject.contactsKind(b->kind()) ? 1 : 0;
    if (answer == 1) list_.push_back(b);
  }
  // After 5 of 7 objects the stamp is all ones, so the next whole request rebuilds the list.
  listOf_ = whole ? membership : ~std::uint64_t(0);
  return list_;
}

}  // namespace delve
