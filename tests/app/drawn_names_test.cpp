// Every picture and font that the game draws is in the catalogue: a name typed two ways would
// otherwise show as a magenta box only on the screen where it happens.
#include <gtest/gtest.h>

#include <set>

#include "app/autoplay.h"
#include "support/test_game.h"

namespace delve {
namespace {

TEST(DrawnNames, EverythingAnAutoplayedRunDrawsIsCatalogued) {
  testing::TestGame t;
  Autoplayer player;
  std::set<std::string> missingSprites, missingFonts;
  for (int frame = 0; frame < 20000; ++frame) {
    player.beforeFrame(t.game());
    t.frame();
    for (const DrawnSprite& s : t.drawn().sprites())
      if (!testing::shippedCatalogue().sprite(s.name)) missingSprites.insert(s.name);
    for (const DrawnText& text : t.drawn().texts())
      if (!testing::shippedCatalogue().font(text.font)) missingFonts.insert(text.font);
  }
  for (Object* o : t.world().objects())
    if (!o->sprite.empty() && !testing::shippedCatalogue().sprite(o->sprite)) missingSprites.insert(o->sprite);
  EXPECT_EQ(missingSprites, std::set<std::string>{});
  EXPECT_EQ(missingFonts, std::set<std::string>{});
}

}  // namespace
}  // namespace delve
