// The objects that one object's contact handler is tested against, kept between frames: the contact
// phase asks for them every frame for every object with a handler, and the world's objects change
// far more rarely. Whether the handler wants a kind is asked once for each kind; the list of the
// objects of the wanted kinds is made again only after an object joined or left the world.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace delve {

class Object;

class ContactCandidates {
 public:
  // Of the first `count` of the world's objects, those other than `subject` of the kinds that its
  // handler wants. `membership` is the world's count of joins and leaves and `kinds` how many kinds
  // it has numbered. A list of all the objects is kept for as long as the membership stays the
  // same; one of fewer (objects that joined during the phase lie beyond `count`) is not kept.
  const std::vector<Object*>& of(const Object& subject, const std::vector<std::unique_ptr<Object>>& objects,
                                 std::size_t count, std::uint64_t membership, std::size_t kinds);

 private:
  std::vector<std::int8_t> wants_;  // by kind number: -1 not asked yet, else the answer
  std::vector<Object*> list_;
  std::uint64_t listOf_ = ~std::uint64_t(0);  // the membership the list was made in
};

}  // namespace delve
