// The world's objects by class, for the game's "every object of this class" (it asks for its hero
// and its walkers several times a frame). A class's list is made the first time it is asked for,
// by one dynamic_cast per object; from then on it is kept up to date as objects join (join()) and
// as dead ones leave (leave(), at the world's flush). A failing dynamic_cast walks the whole
// hierarchy, so each list remembers, per class of object, where the asked-for class lies in it.
#pragma once

#include <climits>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "platform/object.h"

namespace delve {

class ClassLists {
 public:
  struct Member {
    Object* object;
    void* as;  // the object as the class asked for
  };

  // The members of class T among the objects (dead ones too, until the next leave()).
  template <class T>
  const std::vector<Member>& of(const std::vector<std::unique_ptr<Object>>& objects) {
    const std::size_t slot = slotOf<T>();
    if (slot >= lists_.size()) lists_.resize(slot + 1);
    List& list = lists_[slot];
    if (!list.cast) {
      list.cast = [](Object* o) -> void* { return dynamic_cast<T*>(o); };
      for (const auto& o : objects)
        if (void* as = asMember(list, *o)) list.members.push_back({o.get(), as});
    }
    return list.members;
  }
  // A new object: it gets its class's number and joins the lists asked for so far.
  void join(Object& o);
  // Drops the members that are no longer alive.
  void leave();

 private:
  struct List {
    void* (*cast)(Object*) = nullptr;  // null until the class is first asked for
    std::vector<Member> members;
    // By an object's class number: where the asked-for class lies in it, or kUnknown / kNotOne.
    std::vector<std::ptrdiff_t> offsets;
  };
  static constexpr std::ptrdiff_t kUnknown = PTRDIFF_MIN, kNotOne = PTRDIFF_MIN + 1;
  static void* asMember(List& list, Object& o);
  static std::size_t nextSlot();
  template <class T>
  static std::size_t slotOf() {
    static const std::size_t slot = nextSlot();
    return slot;
  }

  std::vector<List> lists_;  // by the asked-for class's slot
  std::unordered_map<const std::type_info*, std::uint32_t> classNumbers_;
};

}  // namespace delve
