// The mines on panel 3, played through the keys and the mine picture.
#include "economy/mines.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/sounds.h"
#include "ui/ui_game.h"

namespace delve::testing {
namespace {

using namespace screen;

// Column of the key buttons; their rows come from kMineKeys.
constexpr double kKeyX = 633;
// A point inside the mine picture, which lies above the key rows.
constexpr double kMineX = 360, kMineY = 600;

// A game past its start-up cover with panel 3 open.
class MineGame : public UiGame {
 public:
  // prepare is handed on to run before the game starts; the panel is opened only afterwards, so
  // each test begins on panel 3.
  explicit MineGame(const std::function<void(TestGame&)>& prepare = {}) : UiGame(prepare) { switchTab(3); }
  // Keys are numbered from 1, as in the fields mine1cool and mine2cool.
  void tapKey(int n) { tap(kKeyX, kMineKeys[n - 1].y + 55); }
  void tapMine() { tap(kMineX, kMineY); }
  // Null unless exactly this text is drawn at this place, so one check covers both wording and
  // position.
  const DrawnText* textAt(const std::string& text, double x, double y) { return drawn().textAt(x, y, text); }
  const DrawnSprite* cover() { return drawn().findSprite("minefade_"); }
};

// The cooldown is counted in frames, 30 to a second: 36000 frames are 1200 seconds, or twenty
// minutes. The second row repeats the first one's layout 150 lower.
TEST(Mines, ANewGameWaitsTwentyMinutesAndTheRowsSaySo) {
  MineGame game;
  game.frame();
  const DrawnText* title = game.textAt("중국산 광산 열쇠", 145, 859);
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->font, "font1");
  EXPECT_EQ(title->color, colors::kWhite);
  const double left = game.wp1().mine1cool;
  // One is taken off in each frame since the start, including those spent on getting to the panel.
  EXPECT_EQ(left, 36000 - game.game().lastFrame());
  const DrawnText* status =
      game.textAt("획득까지 " + std::to_string(int(std::ceil(left / 30))) + "초", 155, 892);
  ASSERT_NE(status, nullptr);
  EXPECT_EQ(status->font, "font0");
  EXPECT_NE(game.textAt("국산 광산 열쇠", 145, 1009), nullptr);
  EXPECT_NE(game.textAt("국산 열쇠 추가 1억마일", 155, 1042), nullptr);
  EXPECT_NE(game.textAt("*중국산 열쇠와 다른게 없다.*", 155, 1072), nullptr);
  EXPECT_EQ(game.world().find("mine1")->sprite, "mine1_");
  // mine2_ is the picture of a key not yet bought; a bought one shows mine1_, like the first key.
  EXPECT_EQ(game.world().find("mine2")->sprite, "mine2_");
  EXPECT_EQ(game.world().find("mineback")->x, 0);
  EXPECT_EQ(game.world().find("mineback")->y, 544);

  game.runThrough(35999);
  EXPECT_EQ(game.wp1().mine1cool, 1);
  game.frame();
  EXPECT_EQ(game.wp1().mine1cool, 0);
  EXPECT_EQ(game.wp1().mine2cool, 0) << "the unbought key counts down as well";
  EXPECT_NE(game.textAt("입장 가능", 155, 892), nullptr);
  // Though its cooldown has run out, the second row goes on offering the purchase: being unbought
  // takes precedence over being ready.
  EXPECT_NE(game.textAt("국산 열쇠 추가 1억마일", 155, 1042), nullptr);
}

// The clock runs before the text is drawn, so 32 becomes 31 and reads 2 seconds, while 31 becomes
// 30 and reads 1. A cooldown of 1 reaches 0 and is ready in that same frame, and 0 stays ready.
TEST(Mines, TheCountdownRoundsSecondsUp) {
  struct Case {
    double cool;  // before the frame's clock takes one off
    const char* status;
  };
  for (const Case c : {Case{36000, "획득까지 1200초"}, Case{32, "획득까지 2초"}, Case{31, "획득까지 1초"},
                       Case{2, "획득까지 1초"}, Case{1, "입장 가능"}, Case{0, "입장 가능"}}) {
    MineGame game;
    // Without this the second row would show the offer to buy instead of a countdown.
    game.wp1().mine2open = 1;
    game.wp1().mine1cool = game.wp1().mine2cool = c.cool;
    game.frame();
    EXPECT_NE(game.textAt(c.status, 155, 892), nullptr) << c.cool;
    EXPECT_NE(game.textAt(c.status, 155, 1042), nullptr) << c.cool;
  }
}

// A tap earns one crystal plus one for each full hundred of floors: floor 99 gives 1, floor 250
// gives 3 and floor 1000 gives 11.
TEST(Mines, AVisitEarnsByTheFloorOfEachTapForThreeHundredFrames) {
  struct Case {
    double stage, perTap;
  };
  for (const Case c : {Case{1, 1}, Case{99, 1}, Case{100, 2}, Case{199, 2}, Case{250, 3}, Case{1000, 11}}) {
    MineGame game;
    game.wp1().mine1cool = 0;
    game.wp1().stage = c.stage;
    game.audio().clear();
    game.tapKey(1);
    // The frame in which the key was released and the visit began; the length of the visit is
    // measured from it.
    const std::int64_t used = game.game().lastFrame();
    EXPECT_EQ(game.wp1().mine1start, 1);
    EXPECT_EQ(game.wp1().mine1cool, 36000 - 1) << "set to 36000, then one frame of the clock";
    EXPECT_TRUE(game.audio().calls().empty()) << "a key plays no sound";
    for (int i = 0; i < 3; ++i) game.tapMine();
    EXPECT_EQ(game.wp1().crystal, 3 * c.perTap) << "floor " << c.stage;
    EXPECT_EQ(game.audio().plays(sounds::kMine), 3);
    game.wp1().stage = c.stage + 100;  // the floor of the tap counts, not that of the key
    game.tapMine();
    // A hundred floors deeper, a tap is worth one more crystal, so the four taps make 4 * perTap +
    // 1.
    EXPECT_EQ(game.wp1().crystal, 4 * c.perTap + 1) << "floor " << c.stage;

    // The taps above used up part of the visit. Running to an absolute frame keeps the measurement
    // independent of how many frames they took.
    game.runThrough(used + 299);
    EXPECT_EQ(game.wp1().mine1start, 1);
    game.frame();
    EXPECT_EQ(game.wp1().mine1start, 0) << "the visit lasts 300 frames";
    // Taps after the visit are compared with this amount and must add nothing.
    const double earned = game.wp1().crystal;
    game.audio().clear();
    game.tapMine();
    EXPECT_EQ(game.wp1().crystal, earned);
    EXPECT_TRUE(game.audio().calls().empty()) << "a tap outside a visit is silent";
  }
}

TEST(Mines, TheCoverFadesDuringAVisitAndComesBackAfterIt) {
  MineGame game;
  game.wp1().mine1cool = 0;
  game.frame();
  ASSERT_NE(game.cover(), nullptr);
  EXPECT_EQ(game.cover()->opacity, 1);
  EXPECT_EQ(game.cover()->x, 0);
  EXPECT_EQ(game.cover()->y, 544);
  game.tapKey(1);  // the visit starts in the key's release frame, and the cover falls in it
  const std::int64_t used = game.game().lastFrame();
  // The starting frame counts as the first of the fade, so used + 18 is the nineteenth and the
  // frame after it the twentieth.
  game.runThrough(used + 18);
  EXPECT_GT(game.wp1().minefade, 0.01);
  game.frame();
  EXPECT_LT(game.wp1().minefade, 0.01) << "gone 20 frames after the start";
  game.frame();
  // The cover is still drawn when it is practically gone, with an opacity that must not fall below
  // 0.
  EXPECT_GE(game.cover()->opacity, 0);
  EXPECT_LT(game.cover()->opacity, 0.01);
  game.runThrough(used + 300);
  ASSERT_EQ(game.wp1().mine1start, 0);
  // The fade back begins in the frame that ends the visit, so these 13 frames make 14 steps and
  // the next one is the fifteenth.
  game.runFrames(13);
  EXPECT_LT(game.wp1().minefade, 1);
  game.frame();
  EXPECT_GE(game.wp1().minefade, 1) << "back 15 frames after the end";
  game.runFrames(30);
  // The value overshoots 1 with its last step and then stays there; only the drawn opacity is
  // limited.
  EXPECT_NEAR(game.wp1().minefade, 1.05, 1e-9) << "no clamp at the top";
  EXPECT_EQ(game.cover()->opacity, 1) << "above 1 draws as opaque";
}

// A cooling key is refused with sound and notice 8, but a ready key during a visit with the sound
// alone. Neither refusal touches a cooldown, so the ready key can still be used once the visit
// ends.
TEST(Mines, KeysRefuseWhileCoolingOrWhileAVisitRuns) {
  MineGame game;
  game.wp1().mine2open = 1;
  game.wp1().mine1cool = game.wp1().mine2cool = 0;
  game.tapKey(1);
  ASSERT_EQ(game.wp1().mine1start, 1);
  // A ready key during a visit: only the sound.
  game.audio().clear();
  game.tapKey(2);
  EXPECT_EQ(game.audio().plays(sounds::kCancel), 1);
  EXPECT_EQ(game.world().count("qpopup"), 0);
  EXPECT_EQ(game.wp1().mine2cool, 0);
  // The key that started the visit is cooling: notice 8.
  game.audio().clear();
  // Read just before the tap, so that the two frames it takes are the only difference allowed.
  const double cool = game.wp1().mine1cool;
  game.tapKey(1);
  EXPECT_EQ(game.audio().plays(sounds::kCancel), 1);
  EXPECT_EQ(game.world().count("qpopup"), 1);
  EXPECT_EQ(game.wp1().popupm, 8);
  EXPECT_EQ(game.wp1().mine1cool, cool - 2) << "two frames of the tap, nothing more";
  // The mine picture still pays under the notice.
  game.tapMine();
  EXPECT_EQ(game.wp1().crystal, 1);
  // The notice must be closed before the keys can be used again.
  game.tap(kOkX, kPopupButtonY);
  ASSERT_EQ(game.wp1().onpopup, 0);
  // Right after the first visit the second key starts another.
  game.runUntil([&] { return game.wp1().mine1start == 0; }, 400);
  game.tapKey(2);
  EXPECT_EQ(game.wp1().mine1start, 1);
  EXPECT_EQ(game.wp1().mine2cool, 36000 - 1);
}

// The price is charged in full at exactly 100000000 and refused one mile below it. Buying starts
// the cooldown but no visit, and it happens without sound, notice or save request.
TEST(Mines, TheSecondKeyIsBoughtWithExactlyOneHundredMillionMiles) {
  MineGame game;
  game.wp1().money = 99999999;
  game.audio().clear();
  game.tapKey(2);
  EXPECT_EQ(game.wp1().popupm, 1);
  EXPECT_EQ(game.world().count("qpopup"), 1);
  EXPECT_EQ(game.audio().plays(sounds::kCancel), 1);
  EXPECT_EQ(game.wp1().mine2open, 0);
  EXPECT_EQ(game.wp1().money, 99999999);
  // Closes the notice of the refusal, which would otherwise stand in the way of the second
  // attempt.
  game.tap(kOkX, kPopupButtonY);

  game.wp1().money = 100000000;
  game.audio().clear();
  game.tapKey(2);
  EXPECT_EQ(game.wp1().money, 0);
  EXPECT_EQ(game.wp1().mine2open, 1);
  EXPECT_EQ(game.wp1().mine2cool, 36000 - 1);
  EXPECT_EQ(game.wp1().mine1start, 0) << "a bought key cools down first";
  EXPECT_TRUE(game.audio().calls().empty());
  EXPECT_EQ(game.world().count("qpopup"), 0);
  // The timer would be set if the purchase had asked for a save.
  EXPECT_FALSE(game.game().context().state->timerSet(wp1timers::kSaveWrite)) << "no save request";
  game.frame();
  EXPECT_NE(game.textAt("획득까지 1200초", 155, 1042), nullptr);
  EXPECT_EQ(game.world().find("mine2")->sprite, "mine2_") << "the picture changes when the panel opens";
  game.switchTab(1);
  // Leaving the panel removes its objects, so coming back builds the row anew and picks the
  // picture that fits the bought key.
  game.switchTab(3);
  EXPECT_EQ(game.world().find("mine2")->sprite, "mine1_");
  // A bought key that is cooling refuses with notice 8.
  game.tapKey(2);
  EXPECT_EQ(game.wp1().popupm, 8);
}

// The visit is part of the game's state and not of the panel's objects, which are gone while
// another tab is open. The 50 frames stay well within the 300 of a visit.
TEST(Mines, AVisitRunsOnWithThePanelClosed) {
  MineGame game;
  game.wp1().mine1cool = 0;
  game.tapKey(1);
  game.switchTab(4);
  EXPECT_EQ(game.world().count("mineback"), 0);
  EXPECT_EQ(game.world().count("mine1"), 0);
  game.runFrames(50);
  game.switchTab(3);
  EXPECT_EQ(game.wp1().mine1start, 1);
  // The reopened list of keys is back at its resting place: 838 plus the usual 21 is the 859 at
  // which the first title is drawn.
  EXPECT_EQ(game.world().find("scroll3_")->y, 838);
  game.tapMine();
  EXPECT_EQ(game.wp1().crystal, 1);
}

// Keys follow the same rule as the buy buttons: 4 pixels of movement are still a tap, 5 are not.
// The picture has no such limit, and a release on it after a drag of 240 pixels pays.
TEST(Mines, AKeyTakesOnlyAStillTapButThePictureAnyRelease) {
  MineGame game;
  game.wp1().mine1cool = 0;
  const double keyY = kMineKeys[0].y + 55;
  game.dragAndRest(kKeyX, keyY + 5, keyY);
  EXPECT_EQ(game.wp1().mine1start, 0);
  game.dragAndRest(kKeyX, keyY + 4, keyY);
  EXPECT_EQ(game.wp1().mine1start, 1);
  game.dragAndRest(kMineX, 800, 560);
  EXPECT_EQ(game.wp1().crystal, 1);
}

// The save is made 30 frames into a visit, while the cover is gone, so a new start has to reset
// both the visit and the cover by itself.
TEST(Mines, CooldownsAndTheSecondKeyAreSavedButAVisitIsNot) {
  MineGame first;
  first.wp1().mine1cool = 0;
  first.wp1().mine2open = 1;
  first.tapKey(1);
  first.runFrames(30);
  ASSERT_TRUE(first.game().saveNow());
  const double cool = first.wp1().mine1cool;
  const double cool2 = first.wp1().mine2cool;
  // Copies the first game's files before the second one starts, so the second loads exactly what
  // was saved.
  TestGame second([&](TestGame& g) { g.storage().files() = first.storage().files(); });
  second.frame();
  // Equal after one frame: the first frame of a new start takes nothing off the cooldown, and the
  // ten that follow take ten.
  EXPECT_EQ(second.wp1().mine1cool, cool);
  EXPECT_EQ(second.wp1().mine2cool, cool2);
  EXPECT_EQ(second.wp1().mine2open, 1);
  EXPECT_EQ(second.wp1().mine1start, 0) << "a new start has no visit running";
  EXPECT_EQ(second.wp1().minefade, 1);
  second.runFrames(10);
  EXPECT_EQ(second.wp1().mine1cool, cool - 10) << "only frames of play count";
}

}  // namespace
}  // namespace delve::testing
