// What one object's contact handler is tested against, kept between frames (World's own test follows
// contacts through objects that come, go and move).
#include "platform/contact_candidates.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/object.h"

namespace delve {
namespace {

struct Asking : Object {
  Asking() : Object("asking") {}
  bool contactsKind(std::string_view) const override {
    ++asked;
    return true;
  }
  mutable int asked = 0;
};

TEST(ContactCandidates, KeptUntilAnObjectJoinsOrLeavesAndNeverForPartOfTheObjects) {
  std::vector<std::unique_ptr<Object>> objects;
  auto& subject = static_cast<Asking&>(*objects.emplace_back(std::make_unique<Asking>()));
  Object* a = objects.emplace_back(std::make_unique<Object>("a")).get();
  Object* b = objects.emplace_back(std::make_unique<Object>("b")).get();
  ContactCandidates candidates;
  std::uint64_t membership = 1;
  EXPECT_EQ(candidates.of(subject, objects, objects.size(), membership, 1), (std::vector<Object*>{a, b}));
  // c joins during the phase: this turn looks at the objects there were when the phase began.
  Object* c = objects.emplace_back(std::make_unique<Object>("c")).get();
  ++membership;
  EXPECT_EQ(candidates.of(subject, objects, 3, membership, 1), (std::vector<Object*>{a, b}));
  EXPECT_EQ(candidates.of(subject, objects, objects.size(), membership, 1), (std::vector<Object*>{a, b, c}))
      << "a list of part of the objects is not kept";
  objects.erase(objects.begin() + 1);
  ++membership;
  EXPECT_EQ(candidates.of(subject, objects, objects.size(), membership, 1), (std::vector<Object*>{b, c}))
      << "an object that left is no candidate";
  EXPECT_EQ(subject.asked, 1) << "the handler is asked once for each kind";
}

}  // namespace
}  // namespace delve
