/*
 * Feeds small catalogue texts to the parser and looks up the resulting entries by name or, for
 * sounds, also by number. Good text must yield the written values and the defaults, and bad text
 * must throw a CatalogueError that says where and why. The last test loads the real catalogue from
 * disk and spot-checks a few entries.
 */
#include "platform/catalogue.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace delve {
namespace {

TEST(Catalogue, ReadsEntriesWithDefaults) {
  Catalogue c = Catalogue::parse(
      "# comment\n"
      "sprite hpbar size=125x12 frames=2\n"
      "sprite monster__1 size=120x100 frames=2 origin=60,100 box=10,0,100,100\n"
      "sound cash1 number=0 file=cash1.wav\n"
      "font font0 file=NanumGothic.ttf size=22\n",
      "test");
  const SpriteInfo* bar = c.sprite("hpbar");
  // ASSERT rather than EXPECT: it ends the test here, before a null bar is dereferenced below.
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->frames, 2);
  EXPECT_EQ(bar->boxW, 125);  // the box defaults to the whole frame
  // The second number of origin=60,100 is the y.
  EXPECT_EQ(c.sprite("monster__1")->originY, 100);
  EXPECT_EQ(c.sprite("monster__1")->boxX, 10);
  EXPECT_EQ(c.soundByNumber(0)->name, "cash1");
  EXPECT_EQ(c.font("font0")->size, 22);
  EXPECT_EQ(c.sprite("nothing"), nullptr);
}

TEST(Catalogue, RejectsBadLinesNamingFileAndLine) {
  struct Case {
    const char* text;
    // Only a part of the error text has to match; its "test:2" is the name given to parse, then
    // the line counted from 1.
    const char* message;
  } cases[] = {
      {"sprite a size=10x10\nsprite b size=10\n", "test:2: size needs 2 numbers"},
      {"sprite a size=10x10 colour=red\n", "test:1: unknown field 'colour'"},
      {"sprite a frames=2\n", "test:1: missing field 'size'"},
      {"picture a size=1x1\n", "test:1: unknown entry 'picture'"},
      {"sprite a size=1x1\nsprite a size=1x1\n", "test:2: sprite 'a' listed twice"},
      {"sound a number=1 file=a.wav\nsound b number=1 file=b.wav\n", "test:2: sound number 1 used twice"},
      {"sprite a size=0x10\n", "test:1: size must be positive"},
      {"sprite a size=1x1 frames=x\n", "test:1: bad number 'x' in frames"},
      // What the file holds is shown escaped, so that a message stays one line of plain text.
      {"sprite a size=1x1 fr\x1b[2Jmes=2\n", "test:1: unknown field 'fr\\x1b[2Jmes'"},
      {"sprite a size=1x\x07\n", "test:1: bad number '\\x07' in size"},
  };
  for (const Case& c : cases) {
    try {
      Catalogue::parse(c.text, "test");
      // Reached only when parse did not throw; the loop still goes on to the remaining cases.
      ADD_FAILURE() << "accepted: " << c.text;
    } catch (const CatalogueError& e) {
      const std::string message = e.what();
      EXPECT_NE(message.find(c.message), std::string::npos) << message;
      // Counts control characters, line breaks included: a raw 0x1b is 27, below the space's 32.
      // Where char is signed, bytes from 0x80 up are negative, and ch >= 0 leaves them out.
      EXPECT_EQ(std::count_if(message.begin(), message.end(), [](char ch) { return ch >= 0 && ch < ' '; }), 0)
          << message;
    }
  }
}

TEST(Catalogue, ShippedCatalogueLoads) {
  Catalogue c = Catalogue::load(DELVE_CATALOGUE_PATH);
  EXPECT_NE(c.sprite("monster__41"), nullptr);
  EXPECT_NE(c.sound("backsound"), nullptr);
  EXPECT_EQ(c.sprite("hpbar")->width, 125);
}

}  // namespace
}  // namespace delve
