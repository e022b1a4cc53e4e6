// The world's numbers for kind names, and the address cache in front of their table.
#include "platform/kind_numbers.h"

#include <gtest/gtest.h>

#include <string>

namespace delve {
namespace {

TEST(KindNumbers, NumbersInTheOrderKindsAreFirstNamed) {
  KindNumbers numbers;
  EXPECT_EQ(numbers.find("hero"), KindNumbers::kNone);
  EXPECT_EQ(numbers.add("hero"), 0u);
  EXPECT_EQ(numbers.add("monster"), 1u);
  EXPECT_EQ(numbers.add(std::string("he") + "ro"), 0u) << "the same name from another buffer";
  EXPECT_EQ(numbers.size(), 2u);
}

// The cache keeps the address a name was found at: a buffer that now holds another name, of the
// same length or not, must be looked up afresh.
TEST(KindNumbers, AReusedBufferIsLookedUpByItsNewName) {
  KindNumbers numbers;
  numbers.add("sell1");
  numbers.add("sell2");
  std::string buffer = "sell1";
  buffer.reserve(32);
  EXPECT_EQ(numbers.find(buffer), 0u);
  buffer[4] = '2';
  EXPECT_EQ(numbers.find(buffer), 1u);
  buffer = "sell";
  EXPECT_EQ(numbers.find(buffer), KindNumbers::kNone);
}

}  // namespace
}  // namespace delve
