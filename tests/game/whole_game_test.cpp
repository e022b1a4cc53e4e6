// Long runs of the whole game: what they create and draw must be known to the catalogue and the
// list of kinds, and the interface stays shut while the start-up cover is up.
#include <gtest/gtest.h>

#include <set>

#include "core/kinds.h"
#include "core/save_file.h"
#include "robot/autoplayer.h"
#include "support/test_game.h"

namespace delve {
namespace {

using testing::TestGame;

constexpr double kTabY = 1230;
double tabX(int tab) {
  return 72 + 144 * (tab - 1);
}

// Plays 24,000 frames with the autoplayer while a player also visits every tab and the quit
// confirmation: every picture and font drawn is catalogued, every object's kind is listed.
TEST(WholeGame, EverythingATourCreatesAndDrawsIsKnown) {
  TestGame t;
  Autoplayer player;
  std::set<std::string> missingSprites, missingFonts, unknownKinds, seenKinds;
  std::set<std::string_view> listed;
  kinds::forEachKind([&](std::string_view kind) { listed.insert(kind); });
  for (int frame = 0; frame < 24000; ++frame) {
    const int phase = frame % 2000;
    if (frame >= 2000 && phase == 0) t.game().press(tabX(frame / 2000 % 5 + 1), kTabY);
    if (frame >= 2000 && phase == 1) t.game().release(tabX(frame / 2000 % 5 + 1), kTabY);
    if (phase == 1000) t.game().holdBack(true);
    if (phase == 1003) t.game().holdBack(false);
    if (phase == 1200) t.game().press(484, 771);  // cancel the quit
    if (phase == 1201) t.game().release(484, 771);
    player.beforeFrame(t.game());
    t.frame();
    for (const DrawnSprite& s : t.drawn().sprites())
      if (!testing::shippedCatalogue().sprite(s.name)) missingSprites.insert(s.name);
    for (const DrawnText& text : t.drawn().texts())
      if (!testing::shippedCatalogue().font(text.font)) missingFonts.insert(text.font);
    for (Object* o : t.world().objects()) {
      seenKinds.insert(o->kind());
      if (!listed.count(o->kind())) unknownKinds.insert(o->kind());
      if (!o->sprite.empty() && !testing::shippedCatalogue().sprite(o->sprite))
        missingSprites.insert(o->sprite);
    }
  }
  EXPECT_EQ(missingSprites, std::set<std::string>{});
  EXPECT_EQ(missingFonts, std::set<std::string>{});
  EXPECT_EQ(unknownKinds, std::set<std::string>{});
  for (const char* visited : {"scroll2_", "scroll3_", "scroll4_", "scroll5_", "accept7", "damage_",
                              "userdamage_", "booty_1", "intouch", "sell8"})
    EXPECT_TRUE(seenKinds.count(visited)) << visited;
  EXPECT_FALSE(t.system().quitRequested());
  EXPECT_GT(t.wp1().stage, 10);
  EXPECT_GT(t.wp1().money, 0);  // the autoplayer sold ore
}

// The same touches, before and after the cover goes: before, nothing happens.
TEST(WholeGame, InterfaceIsShutWhileTheStartUpCoverIsUp) {
  struct Case {
    const char* what;
    std::function<void(TestGame&)> act;
    std::function<bool(TestGame&)> happened;
  } cases[] = {
      {"tab 2 opens panel 2", [](TestGame& t) { t.tap(tabX(2), kTabY); },
       [](TestGame& t) {
         t.frame();
         return t.world().count("scroll2_") == 1;
       }},
      {"sell button of row 1 sells", [](TestGame& t) { t.tap(633, t.world().find("scroll1_")->y + 22 + 50); },
       [](TestGame& t) { return t.wp1().money == 2; }},
      {"sell-all sells", [](TestGame& t) { t.tap(611, 599); },
       [](TestGame& t) { return t.wp1().money == 10; }},
      {"back key asks to quit",
       [](TestGame& t) {
         t.game().holdBack(true);
         t.runFrames(3);
         t.game().holdBack(false);
       },
       [](TestGame& t) { return t.world().count("accept7") == 1; }},
  };
  for (const Case& c : cases) {
    for (std::int64_t at : {40, 120}) {
      TestGame t([](TestGame& g) {
        Wp1 saved;
        saved.m[1] = 5;
        SaveFile(g.storage()).write(saved);
      });
      t.runThrough(at);
      c.act(t);
      EXPECT_EQ(c.happened(t), at > 90) << c.what << " at frame " << at;
    }
  }
}

}  // namespace
}  // namespace delve
