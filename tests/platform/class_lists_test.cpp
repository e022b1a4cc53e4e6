// Lists of the world's objects by class: each member is the object as the class asked for, however
// the class lies in the object (World's own test follows them through joins and flushes).
#include "platform/class_lists.h"

#include <gtest/gtest.h>

#include "platform/world.h"

namespace delve {
namespace {

struct Tagged {
  virtual ~Tagged() = default;
  int tag = 0;
};

// Object is the second base: as a Tagged, the object starts further on.
struct TaggedObject : Tagged, Object {
  explicit TaggedObject(int t) : Object("tagged") { tag = t; }
};
struct PlainObject : Object {
  PlainObject() : Object("plain") {}
};

TEST(ClassLists, MembersAreTheObjectsAsTheClassAskedFor) {
  World world(Catalogue::parse("", "test"));
  world.create<PlainObject>();
  world.create<TaggedObject>(1);
  ASSERT_EQ(world.all<Tagged>().size(), 1u);
  EXPECT_EQ(world.all<Tagged>()[0]->tag, 1);
  // Joining after the list was made: the remembered place of the class in an object of the same
  // class, and a first look at an object of another class.
  world.create<TaggedObject>(2);
  world.create<PlainObject>();
  const std::vector<Tagged*> tagged = world.all<Tagged>();
  ASSERT_EQ(tagged.size(), 2u);
  EXPECT_EQ(tagged[0]->tag, 1);
  EXPECT_EQ(tagged[1]->tag, 2);
  EXPECT_EQ(dynamic_cast<TaggedObject*>(tagged[1])->kind(), "tagged");
  EXPECT_EQ(world.all<PlainObject>().size(), 2u);
}

}  // namespace
}  // namespace delve
