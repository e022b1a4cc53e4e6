/*
 * Turns an object's address into a pointer to the asked-for class by adding an offset cached per
 * class number, so join() must number an object before asMember() indexes with it.
 */
#include "platform/class_lists.h"

#include <algorithm>
#include <atomic>

namespace delve {

void* ClassLists::asMember(List& list, Object& o) {
  if (o.classNumber_ >= list.offsets.size()) list.offsets.resize(o.classNumber_ + 1, kUnknown);
  std::ptrdiff_t& offset = list.offsets[o.classNumber_];
  if (offset == kUnknown) {
    void* as = list.cast(&o);
    // Holds for every object of the same dynamic type: a base lying 16 bytes in gives 16 each
    // time.
    offset = as ? static_cast<char*>(as) - reinterpret_cast<char*>(&o) : kNotOne;
  }
  return offset == kNotOne ? nullptr : reinterpret_cast<char*>(&o) + offset;
}

std::size_t ClassLists::nextSlot() {
  static std::atomic<std::size_t> next{0};
  return next++;
}

void ClassLists::join(Object& o) {
  o.classNumber_ = classNumbers_.try_emplace(&typeid(o), std::uint32_t(classNumbers_.size())).first->second;
  for (List& list : lists_)
    if (list.cast)
      if (void* as = asMember(list, o)) list.members.push_back({&o, as});
}

// Reads through each member's pointer, so dead objects must still be allocated here.
void ClassLists::leave() {
  for (List& list : lists_) std::erase_if(list.members, [](const Member& m) { return !m.object->alive(); });
}

}  // namespace delve
