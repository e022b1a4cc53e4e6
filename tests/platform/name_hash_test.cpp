// The inlined hash and equality of short names: they read a name's ends a word at a time, so every
// length and every byte position must still count.
#include "platform/name_hash.h"

#include <gtest/gtest.h>

#include <string>

namespace delve {
namespace {

TEST(NameHash, EveryByteOfEveryLengthMakesNamesDiffer) {
  for (std::size_t n = 0; n <= 24; ++n) {
    const std::string name(n, 'k');
    const std::string copy = name;
    EXPECT_TRUE(sameName(name, copy)) << n;
    EXPECT_EQ(NameHash{}(name), NameHash{}(copy)) << n;
    EXPECT_FALSE(sameName(name, name + "k")) << n;
    for (std::size_t at = 0; at < n; ++at) {
      std::string other = name;
      other[at] = 'j';
      EXPECT_FALSE(sameName(name, other)) << "length " << n << ", byte " << at;
    }
  }
}

}  // namespace
}  // namespace delve
