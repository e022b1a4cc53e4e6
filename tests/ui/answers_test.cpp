// The screen's answers to the player, played through the real controls: each action's answer is
// found in the frames after it, and no answer follows an action that did nothing. Answers change no
// field of the game: the refusals here hold the whole economy against what it was.
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>

#include "battle/hero.h"
#include "battle/loot.h"
#include "core/kinds.h"
#include "core/save_file.h"
#include "core/sounds.h"
#include "economy/accessories.h"
#include "economy/ore_market.h"
#include "ui/answers_game.h"

namespace delve::testing {
namespace {

using namespace screen;

// A text that rose over the panels: drawn in the answers' font and colour.
const DrawnText* risen(AnswersGame& game, const std::string& content) {
  // Null means either that the text was not found or that the one found is in another font, so a
  // panel label with the same words does not count. The font is the whole test here; callers that
  // care about the colour compare it themselves, and they use the pointer before running another
  // frame.
  const DrawnText* t = game.text(content);
  return t && t->font == "font4" ? t : nullptr;
}

// One purchase for the table below. `give` is a function rather than a set of values because it
// has to run at a given moment: after the control has been dragged into view and before the tap.
struct PurchaseCase {
  const char* name;
  int tab;
  std::string_view control;
  std::function<void(AnswersGame&)> give;  // what the purchase needs, and its draws
  const char* rises;
  // Rows are 150 apart: shop[3] sits at 300, shop[4] at 450 and shop[8] at 1050, so shop[n] starts
  // at (n - 1) * 150. A row that moves in the panel needs its number changed here.
  int rowTop;  // the row's offset from the panel's position
};

// A new game for each case keeps one purchase's money, draws and glow out of the next. The tap is
// made twice in the same game: first with the means to pay, then without, so the second half
// proves that the answers come from the purchase and not from the touch.
TEST(Answers, APurchaseLightsItsRowAndRaisesWhatItGaveAndARefusalDoesNeither) {
  const PurchaseCase cases[] = {
      {"weapon level", 2, kinds::weaponbuy, [](AnswersGame& g) { g.wp1().money = 100; }, "+1단계", 0},
      {"imitation grade", 2, kinds::imiweaponbuy, [](AnswersGame& g) { g.wp1().money = 30000; }, "1/5강화",
       150},
      {"helmet upgrade", 2, kinds::headbuy,
       [](AnswersGame& g) {
         // The scripted draw gives its range and then its value: 50 out of 0 to 99, which succeeds
         // here. The failed-attempt test below gives a torso purchase the same money and range
         // with 49, which fails.
         g.wp1().money = 6969;
         g.random().queue({0, 99, 50});
       },
       "2등급", 300},
      {"building", 4, kinds::buildingbuy[1], [](AnswersGame& g) { g.wp1().money = 12; }, "+1채", 0},
      {"second mine key", 3, kinds::mineKey[2], [](AnswersGame& g) { g.wp1().money = 1e8; }, "열쇠 획득!",
       150},
      {"potion", 5, kinds::shop[4], [](AnswersGame& g) { g.wp1().crystal = 30; }, "+10%", 450},
      {"reward", 5, kinds::shop[3], [](AnswersGame&) {}, "+5%", 300},
      {"pet", 5, kinds::shop[8],
       [](AnswersGame& g) {
         g.wp1().stage = 150;
         g.wp1().crystal = 60;
       },
       "1/10단계", 1050},
      {"pet evolution", 5, kinds::shop[8],
       [](AnswersGame& g) {
         g.wp1().stage = 150;
         g.wp1().petlv[1] = 1;
         g.wp1().crystal = 60;
         // Level 1 with a draw of 30 rises to 2/10. The failing pet case further down draws 29, so
         // the two values stand on either side of the limit.
         g.random().queue({0, 99, 30});
       },
       "2/10단계", 1050},
  };
  for (const PurchaseCase& c : cases) {
    AnswersGame game;
    // Bringing the control into view can run many frames, so it comes before `give`; what is
    // granted and queued is then still untouched when the tap comes.
    game.show(c.tab, c.control);
    c.give(game);
    game.tapControl(c.control);
    // Read after the tap, because dragging the list moves the panel. The glow's expected height is
    // this position plus the row's offset, for example panelY + 450 for the potion.
    const double panelY = game.panel(c.tab)->y;
    EXPECT_NE(risen(game, c.rises), nullptr) << c.name;
    const DrawnSprite* lit = game.drawn().findSprite("row_glow");
    ASSERT_NE(lit, nullptr) << c.name;
    EXPECT_EQ(lit->y, panelY + c.rowTop) << c.name;
    // It fades by itself.
    game.letAnswersFade();
    EXPECT_EQ(risen(game, c.rises), nullptr) << c.name;
    EXPECT_EQ(game.drawn().findSprite("row_glow"), nullptr) << c.name;

    // Tapped again with nothing left to pay, it answers nothing of a purchase.
    if (game.wp1().onpopup != 0) game.tap(kOkX, kPopupButtonY);
    // Clearing both currencies lets one loop serve the rows priced in miles and those priced in
    // crystals. The reward was given nothing to pay with in the first place, so its second tap has
    // to be refused for a reason other than the price.
    game.wp1().money = game.wp1().crystal = 0;
    game.tapControl(c.control);
    // The frame advances at the end of a pass, so the first pass looks at the frame the tap left
    // behind and an answer that shows at once is caught too.
    for (int f = 0; f < looks::kRiseFrames; ++f, game.frame()) {
      EXPECT_EQ(game.drawn().findSprite("row_glow"), nullptr) << c.name << " refused";
      EXPECT_EQ(risen(game, c.rises), nullptr) << c.name << " refused";
      // Looks for gold rising text of whatever wording, not just this case's. The touch hint is
      // left out because a new game draws it in the same font and colour without a purchase.
      for (const DrawnText& t : game.drawn().texts())
        EXPECT_FALSE(t.font == "font4" && t.color == looks::kGold && t.text != "터치!")
            << c.name << " refused: " << t.text;
    }
  }
}

// Goes from a single sale to a sale of everything to a sale of nothing in one game, so each step
// depends on the stock the step before it left.
TEST(Answers, ASaleRisesAsItsMilesAndPulsesTheMilesPill) {
  AnswersGame game;
  game.wp1().m[1] = 5;
  game.wp1().m[2] = 3;
  game.tapControl(kinds::sell[1]);
  const DrawnText* amount = risen(game, "+2M");
  ASSERT_NE(amount, nullptr);
  EXPECT_EQ(amount->color, looks::kMiles);
  EXPECT_NEAR(amount->x, kSellX, 1) << "it rises from the sold row's sell button";
  EXPECT_NE(game.drawn().findSprite("hud_glow_miles"), nullptr);

  // The total is one text for both ores: what the first sale left of one, together with the other.
  game.sellAll();
  EXPECT_NE(risen(game, "+53M"), nullptr) << "the sell-all rises with its total";
  // Needed before the empty sales below: they accept no text in the miles colour, and the +53M
  // would still be rising.
  game.letAnswersFade();
  EXPECT_EQ(game.drawn().findSprite("hud_glow_miles"), nullptr);

  // Nothing sold, nothing rises and nothing pulses.
  game.sellAll();
  game.tapControl(kinds::sell[1]);
  for (int f = 0; f < looks::kRiseFrames; ++f, game.frame()) {
    EXPECT_EQ(game.drawn().findSprite("hud_glow_miles"), nullptr);
    for (const DrawnText& t : game.drawn().texts()) EXPECT_NE(t.color, looks::kMiles) << t.text;
  }
}

// One refusal for the table below. `setUp` leaves a single obstacle in the way of the tap, and
// `line` must match the drawn text in full, since it is compared with ==.
struct RefusalCase {
  const char* name;
  int tab;
  std::string_view control;
  std::function<void(AnswersGame&)> setUp;
  const char* line;  // the price or count line that goes red
};

TEST(Answers, ARefusalThatIsOnlyASoundShakesTheButtonAndReddensItsLine) {
  const RefusalCase cases[] = {
      {"locked ore row", 1, kinds::sell[1],
       [](AnswersGame& g) {
         g.wp1().m[1] = 5;
         g.wp1().ml[1] = 1;
       },
       "5개"},
      {"a lot larger than the stock", 1, kinds::sell[2],
       [](AnswersGame& g) {
         // Three in stock against the larger lot chosen next: the row is not empty, yet the sale
         // cannot be filled.
         g.wp1().m[2] = 3;
         g.chooseLot(1);
       },
       "3개"},
      {"weapon without miles", 2, kinds::weaponbuy, [](AnswersGame&) {}, "비용 : 100M"},
      {"imitation without miles", 2, kinds::imiweaponbuy, [](AnswersGame&) {}, "비용 : 2만2540M"},
      {"a mine key during a visit", 3, kinds::mineKey[2],
       [](AnswersGame& g) {
         // Both cooldowns are zero and the second mine is open, so its line reads that it can be
         // entered. What refuses the second key is the visit that the tap on the first key has
         // just begun.
         g.wp1().mine1cool = g.wp1().mine2cool = 0;
         g.wp1().mine2open = 1;
         g.tapControl(kinds::mineKey[1]);
       },
       "입장 가능"},
      {"potion without crystals", 5, kinds::shop[5], [](AnswersGame& g) { g.wp1().crystal = 29; },
       "가격 : 30크리스탈"},
      {"reward already taken", 5, kinds::shop[3], [](AnswersGame& g) { g.wp1().friendcc = 1; }, "구매 완료"},
      {"pet without crystals", 5, kinds::shop[9],
       [](AnswersGame& g) {
         g.wp1().stage = 300;
         // One short of the price of 120, as the potion case has 29 of 30, so the comparison is
         // tested at its edge.
         g.wp1().crystal = 119;
       },
       "가격 : 120크리스탈"},
  };
  for (const RefusalCase& c : cases) {
    AnswersGame game;
    game.show(c.tab, c.control);
    c.setUp(game);
    // Lets the game take in the setup before the snapshot, so that what this frame changes is not
    // blamed on the refused tap.
    game.frame();
    // Compared for exact equality after the tap's frames have run. A setup that earns something by
    // itself, such as owned buildings reaching a payment, would fail this check without the
    // refusal being at fault.
    const std::vector<double> before = game.economy();
    // Drops the sounds of the setup, which may itself have tapped controls, so the count of one
    // below belongs to this tap.
    game.audio().clear();
    game.tapControl(c.control);
    EXPECT_EQ(game.audio().plays(sounds::kCancel), 1) << c.name;
    EXPECT_EQ(game.wp1().onpopup, 0) << c.name << ": no popup answers it";
    EXPECT_EQ(game.economy(), before) << c.name << " changed the game";
    EXPECT_NE(game.faceShift(c.control), 0) << c.name << " does not shake";
    // The line of this row that tells why; a sibling row's line of the same text stays white.
    bool red = false;
    // Both text and colour must match in the same drawing. One red match is enough, since another
    // row may show the same words in white.
    for (const DrawnText& t : game.drawn().texts()) red |= t.text == c.line && t.color == looks::kRefused;
    EXPECT_TRUE(red) << c.name << ": " << c.line << " is not red";
    // Waiting out the red line is expected to outlast the shake as well, so both are checked after
    // the same wait.
    game.runFrames(looks::kRedFrames);
    EXPECT_EQ(game.faceShift(c.control), 0) << c.name << " keeps shaking";
    for (const DrawnText& t : game.drawn().texts())
      EXPECT_NE(t.color, looks::kRefused) << c.name << ": " << t.text;
  }
}

// Unlike the refusals above, these attempts are paid for and lose their draw, so a notice opens.
// The row's title is used to see the shake: it must be off its usual x right after the tap and
// exactly back on it later.
TEST(Answers, AFailedAttemptShakesItsRowAndRaisesNothing) {
  struct Case {
    const char* name;
    int tab;
    std::string_view control;
    std::function<void(AnswersGame&)> setUp;
    const char* title;
    double titleX;
  } const cases[] = {
      {"armour", 2, kinds::torsobuy,
       [](AnswersGame& g) {
         g.wp1().money = 6969;
         // One below the 50 that succeeds for the helmet.
         g.random().queue({0, 99, 49});
       },
       "철통 갑옷", 145},
      {"pet", 5, kinds::shop[8],
       [](AnswersGame& g) {
         g.wp1().stage = 150;
         // The expected title still reads 3/10 after the tap, so finding it also shows that the
         // failed evolution kept the level.
         g.wp1().petlv[1] = 3;
         g.wp1().crystal = 60;
         g.random().queue({0, 99, 29});
       },
       "오리가 언제오리 3/10단계", 145},
  };
  for (const Case& c : cases) {
    AnswersGame game;
    game.show(c.tab, c.control);
    c.setUp(game);
    game.tapControl(c.control);
    ASSERT_EQ(game.wp1().onpopup, 1) << c.name << ": its notice says it failed";
    const DrawnText* title = game.text(c.title);
    ASSERT_NE(title, nullptr) << c.name;
    EXPECT_NE(title->x, c.titleX) << c.name << "'s row does not shake";
    EXPECT_EQ(game.drawn().findSprite("row_glow"), nullptr) << c.name;
    game.runFrames(looks::kShakeFrames);
    // The title is looked up again because more frames have been drawn since the first lookup.
    ASSERT_NE(game.text(c.title), nullptr) << c.name;
    EXPECT_EQ(game.text(c.title)->x, c.titleX) << c.name;
  }
}

TEST(Answers, MineTapsRaiseTheirCrystalsWithASparkleAndTheVisitShowsItsSeconds) {
  AnswersGame game;
  game.show(3, kinds::mineKey[1]);
  game.tap(360, 700);  // no visit: nothing at all
  EXPECT_EQ(game.drawn().findSprite("sparkle"), nullptr);
  EXPECT_EQ(risen(game, "+1"), nullptr);
  EXPECT_EQ(game.drawn().findSprite("hud_glow_crystals"), nullptr);

  // Ends the wait for the first mine, so the key tapped next starts a visit.
  game.wp1().mine1cool = 0;
  game.tapControl(kinds::mineKey[1]);
  EXPECT_NE(game.text("10초"), nullptr) << "the picture shows the visit's seconds";
  game.wp1().stage = 250;
  // Tapped at 300 instead of the 360 used before the visit, so a text or sparkle placed at a fixed
  // x would not pass for one that follows the finger.
  game.tap(300, 700);
  const DrawnText* earned = risen(game, "+3");
  ASSERT_NE(earned, nullptr);
  EXPECT_EQ(earned->color, looks::kCrystal);
  EXPECT_EQ(earned->x, 300) << "it rises from the finger";
  const DrawnSprite* sparkle = game.drawn().findSprite("sparkle");
  ASSERT_NE(sparkle, nullptr);
  EXPECT_EQ(sparkle->x, 300);
  EXPECT_NE(game.drawn().findSprite("hud_glow_crystals"), nullptr);

  // The result is not checked here: if the visit were still running after 400 frames, its seconds
  // would still be drawn and the loop below would fail.
  game.runUntil([&] { return game.wp1().mine1start == 0; }, 400);
  for (const DrawnText& t : game.drawn().texts())
    EXPECT_FALSE(t.font == "font3" && t.text.find("초") != std::string::npos)
        << "after the visit: " << t.text;
}

TEST(Answers, ARerollFlashesItsTwoLinesAndAGradeUpRaisesTheNewGrade) {
  AnswersGame game;
  game.show(2, kinds::rerollButton[1]);
  game.wp1().crystal = 100;
  // Finds the accessory's two lines by their height, whatever they say, since a reroll changes
  // their words. The heights are worked out from the panel at each call, and a further text at
  // either height would make the list longer than the two colours expected.
  auto lineColours = [&] {
    std::vector<Color> out;
    for (const DrawnText& t : game.drawn().texts())
      if (t.y == game.panel(2)->y + kAccessories[0].line1 || t.y == game.panel(2)->y + kAccessories[0].line2)
        out.push_back(t.color);
    return out;
  };
  game.tapControl(kinds::rerollButton[1]);
  // Queued after the popup has opened and just before the confirming tap that uses them. The first
  // draw, 50, leads to a reroll; the four that follow are two pairs, one for each new line.
  game.random().queue({{0, 99, 50}, {1, 12, 3}, {-1, 2, 2}, {1, 12, 5}, {-1, 2, 1}});
  game.tap(kConfirmX, kPopupButtonY);
  EXPECT_EQ(lineColours(), (std::vector<Color>{looks::kGold, looks::kGold}));
  game.letAnswersFade();
  EXPECT_EQ(lineColours(), (std::vector<Color>{colors::kWhite, colors::kWhite}));

  game.tapControl(kinds::rerollButton[1]);
  // A draw of 1 in the same range brings the grade-up instead. No pairs are queued, as the lines
  // stay as they were.
  game.random().queue({0, 99, 1});
  game.tap(kConfirmX, kPopupButtonY);
  EXPECT_NE(risen(game, "2급!"), nullptr);
  EXPECT_EQ(lineColours(), (std::vector<Color>{colors::kWhite, colors::kWhite}))
      << "a grade-up keeps its lines";
}

TEST(Answers, ARebirthShowsWhatItGaveOverTheSceneFadingByItselfAndBlockingNothing) {
  // Floor 300 earns +10% and floor 1 earns +0%: the banner has to appear even when the rebirth
  // gave nothing. For floor 1 the stage is 1 before and after, so there the banner is the evidence
  // that the rebirth took place.
  for (const double floor : {300.0, 1.0}) {
    AnswersGame game;
    game.wp1().stage = floor;
    game.tapControl(kinds::menu);
    game.tapControl(kinds::resetb);
    game.tap(kConfirmX, kPopupButtonY);
    ASSERT_EQ(game.wp1().stage, 1);
    const std::string gave = floor == 300 ? "환생 총데미지 +10%" : "환생 총데미지 +0%";
    EXPECT_NE(game.text("환생 완료!"), nullptr) << floor;
    EXPECT_NE(game.text(gave), nullptr) << floor;
    EXPECT_NE(game.drawn().findSprite("banner_board"), nullptr) << floor;
    // Switching tabs while the banner is up proves that touches pass it by, and the text is
    // checked again afterwards to show that the touch did not dismiss it.
    game.switchTab(4);
    EXPECT_EQ(game.func().roomnumber, 4) << "the banner takes no touch";
    EXPECT_NE(game.text(gave), nullptr) << floor;
    game.runFrames(100);
    EXPECT_EQ(game.text(gave), nullptr) << floor;
    EXPECT_EQ(game.drawn().findSprite("banner_board"), nullptr) << floor;
  }
}

TEST(Answers, PickupsRiseFromTheHeroInTheirOresColourAndCrystalsPulseTheirPill) {
  AnswersGame game;
  // Lays the item 50 to the right of the hero and runs one frame, which is enough for it to be
  // picked up. The hero is looked up anew on each call, so the place follows him as he moves.
  auto pickUp = [&](std::string_view kind) {
    const Character* hero = findCharacter(game.world());
    LootItem& item = game.world().create<LootItem>(game.game().context(), *lootRow(kind));
    item.x = hero->x + 50;
    item.y = 449;
    game.frame();
  };
  // The amount: 2 out of 1 to 3, which must show both in the count and in the text +2.
  game.random().queue({1, 3, 2});
  game.random().queue({0, 14, 1});
  pickUp(kinds::smallBooty[2]);
  ASSERT_EQ(game.wp1().m[2], 2);
  const DrawnText* ore = risen(game, "+2");
  ASSERT_NE(ore, nullptr);
  EXPECT_NE(ore->color, looks::kCrystal);
  EXPECT_NEAR(ore->x, findCharacter(game.world())->x + 50, 8) << "it rises from the hero";
  EXPECT_EQ(game.drawn().findSprite("hud_glow_crystals"), nullptr) << "ore is not crystals";

  // Clears the ore's text, so the crystal's answer is judged by itself.
  game.letAnswersFade();
  pickUp(kinds::jem_);
  ASSERT_EQ(game.wp1().crystal, 1);
  ASSERT_NE(risen(game, "+1"), nullptr);
  EXPECT_EQ(risen(game, "+1")->color, looks::kCrystal);
  EXPECT_NE(game.drawn().findSprite("hud_glow_crystals"), nullptr);
}

TEST(Answers, TheMilesPillAnswersEachPaymentOfTheBuildingsButNotAPaymentOfNothing) {
  for (const double owned : {0.0, 1.0}) {
    // A plain TestGame, because the other fixture has already run past the start-up; here `f` in
    // the loop is the game's own frame number. The save is written in the callback, before
    // start-up, so that the game begins with the building count in it.
    TestGame game([&](TestGame& g) {
      Wp1 state;
      state.build[0] = owned;
      SaveFile(g.storage()).write(state);
    });
    // The counter runs down from the start: only its payments, every 150 frames from frame 151, pulse.
    for (int f = 0; f <= 320; ++f) {
      game.frame();
      // 1 + 150 and 1 + 300: the loop runs to 320 to take in both payments. With one building
      // owned both must glow, and with none neither may.
      const bool pays = f == 151 || f == 301;
      const bool glows = game.drawn().findSprite("hud_glow_miles") != nullptr;
      if (pays) {
        EXPECT_EQ(glows, owned > 0) << "frame " << f << ", " << owned << " owned";
      }
      // Frames between and after the payments are left unchecked, since a pulse that has begun may
      // still be fading there.
      if (f < 151) {
        EXPECT_FALSE(glows) << "frame " << f << " before the first payment";
      }
    }
  }
}

TEST(Answers, ANewGameShowsItsFirstFightWhereToTapUntilTheFirstTap) {
  AnswersGame game;
  EXPECT_EQ(game.text("터치!"), nullptr) << "not while the hero walks in";
  // A movement of 0 means the hero has stopped for the fight. Stopping the test if that does not
  // come within 200 frames keeps the hint from being judged during the walk.
  ASSERT_TRUE(game.runUntil([&] { return game.wp1().movement == 0; }, 200));
  game.frame();
  EXPECT_NE(game.text("터치!"), nullptr);
  const DrawnSprite* finger = game.drawn().findSprite("hint_finger");
  ASSERT_NE(finger, nullptr);
  EXPECT_NEAR(finger->x, game.wp1().damagex, 20) << "it points at the monster";
  game.tap(kBattleX, kBattleY);
  EXPECT_EQ(game.text("터치!"), nullptr);
  // Waits for the second fight to stand still as well, because the hint is absent during a walk
  // anyway and its absence there would prove nothing.
  ASSERT_TRUE(game.runUntil([&] { return game.wp1().stage == 2 && game.wp1().movement == 0; }, 2000));
  game.frame();
  EXPECT_EQ(game.text("터치!"), nullptr) << "once tapped, never again";
  EXPECT_EQ(game.drawn().findSprite("hint_finger"), nullptr);

  // A game that goes on from a save knows where to tap.
  AnswersGame saved([](TestGame& g) {
    Wp1 state;
    // A stage past the first is what marks this save as a game in progress.
    state.stage = 5;
    SaveFile(g.storage()).write(state);
  });
  ASSERT_TRUE(saved.runUntil([&] { return saved.wp1().movement == 0; }, 200));
  EXPECT_FALSE(saved.drawsWithin("터치!", 30));
}

TEST(Answers, TheLeaderboardsButtonSaysOnScreenThatThereAreNoneHere) {
  // Set before start-up, so the game finds the services missing from its first frame.
  AnswersGame game([](TestGame& g) { g.services().availableValue = false; });
  std::ostringstream log;
  game.game().context().log = &log;
  game.tapControl(kinds::menu);
  // Checked with the menu already open, so the notice found next is owed to the button and not to
  // the menu.
  EXPECT_EQ(game.text("이 버전에서는 랭킹을 볼 수 없습니다"), nullptr);
  game.tapControl(kinds::rankb);
  EXPECT_NE(game.text("이 버전에서는 랭킹을 볼 수 없습니다"), nullptr);
  EXPECT_NE(game.drawn().findSprite("notice_board"), nullptr);
  EXPECT_NE(log.str().find("leaderboards are not available"), std::string::npos) << "the log line stays";
  EXPECT_EQ(game.wp1().onpopup, 0) << "no popup: the menu goes on working";
  game.runFrames(80);
  EXPECT_EQ(game.text("이 버전에서는 랭킹을 볼 수 없습니다"), nullptr);

  AnswersGame signedOut;  // where the services are there, the button signs in and says nothing
  signedOut.tapControl(kinds::menu);
  // Counted beforehand because start-up may have begun sign-ins of its own; the button must add
  // exactly one.
  const int signIns = signedOut.services().signInStarts;
  signedOut.tapControl(kinds::rankb);
  EXPECT_EQ(signedOut.services().signInStarts, signIns + 1);
  EXPECT_FALSE(signedOut.drawsSpriteWithin("notice_board", 10));
}

}  // namespace
}  // namespace delve::testing
