// The robot's notes by name: the address of a name is only a shortcut to its text.
#include "robot/notes.h"

#include <gtest/gtest.h>

#include <string>

namespace delve {
namespace {

TEST(Notes, ANameIsItsTextWhereverItIsGiven) {
  Notes notes;
  double& sold = notes["sold at"];
  sold = 600;
  EXPECT_EQ(&notes["sold at"], &sold) << "the same literal";
  EXPECT_EQ(notes[std::string("sold") + " at"], 600) << "the same text from another buffer";
  // A buffer found once, then holding another name of the same length: a note of its own.
  std::string buffer = "tapped";
  notes[buffer] = 5;
  buffer[0] = 'm';
  EXPECT_EQ(notes[buffer], 0) << "'mapped' is no note yet";
  buffer[0] = 't';
  EXPECT_EQ(notes[buffer], 5);
  // Names built anew each time, in buffers that come and go, more of them than addresses are kept.
  for (int i = 0; i < 100; ++i) notes["note " + std::to_string(i)] = i;
  for (int i = 0; i < 100; ++i) EXPECT_EQ(notes["note " + std::to_string(i)], i);
  EXPECT_EQ(sold, 600) << "a note stays in place as others are added";
  EXPECT_EQ(notes[std::string_view()], 0) << "no name is a name too";
}

}  // namespace
}  // namespace delve
