// The purchase and action buttons of every panel show, each frame, whether a release would act:
// dimmed while it cannot be afforded, with "MAX" at its cap, a lock below its floor, its seconds
// while it cools down. A dimmed button still takes the press and refuses as its rules say, and
// changes nothing.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "core/kinds.h"
#include "core/popups.h"
#include "core/sounds.h"
#include "ui/answers_game.h"

namespace delve::testing {
namespace {

// Stands for no notice on both sides of the comparison: in the table, and when onpopup is anything
// but 1. It is an int so that it compares directly with a Message cast to int.
constexpr int kNoNotice = -1;

// One button in one state. setUp runs on a new game whose panel is already open, so whatever it
// leaves alone keeps its starting value. notice and cancels are read only for dimmed cases, since
// a lit button is not tapped.
struct StateCase {
  const char* name;
  int tab;
  std::string_view control;
  std::function<void(AnswersGame&)> setUp;
  bool dimmed;
  // A function rather than a fixed string, because a countdown has to be worked out from the game
  // as it stands after the frame was drawn.
  std::function<std::string(AnswersGame&)> mark;  // what the face shows over its overlay
  int notice;                                     // the refusal's notice, or kNoNotice for a sound only
  int cancels = 1;                                // the refusal's sound (a reroll's is silent)
};

std::string none(AnswersGame&) {
  return "";
}
std::string atCap(AnswersGame&) {
  return "MAX";
}
std::string locked(AnswersGame&) {
  return "lock";
}
// Keeps only which field to read and looks the value up at call time. The field is a double
// counted at 30 to the second, so the division keeps its fraction and ceil rounds up: 29 gives
// "1초", 31 gives "2초".
std::function<std::string(AnswersGame&)> seconds(double Wp1::*cool) {
  return [cool](AnswersGame& g) { return std::to_string(int(std::ceil(g.wp1().*cool / 30))) + "초"; };
}

// Many rows come in pairs around a limit, such as 99.99 and 100 miles for the weapon, or 59 and 60
// crystals for the pet. Moving a price or floor in the rules means moving both sides of its pair.
const StateCase kCases[] = {
    // Panel 1: the sell buttons.
    {"a stock below the lot", 1, kinds::sell[1], [](AnswersGame&) {}, true, none, kNoNotice},
    {"a locked ore row", 1, kinds::sell[1],
     [](AnswersGame& g) {
       g.wp1().m[1] = 5;
       g.wp1().ml[1] = 1;
     },
     true, locked, kNoNotice},
    {"a lot to sell", 1, kinds::sell[1], [](AnswersGame& g) { g.wp1().m[1] = 1; }, false, none, kNoNotice},
    // Panel 2: the gear and the accessories.
    {"a weapon level a mile short", 2, kinds::weaponbuy, [](AnswersGame& g) { g.wp1().money = 99.99; }, true,
     none, kNoNotice},
    {"a weapon level paid", 2, kinds::weaponbuy, [](AnswersGame& g) { g.wp1().money = 100; }, false, none,
     kNoNotice},
    {"the imitation at its top", 2, kinds::imiweaponbuy,
     [](AnswersGame& g) {
       g.wp1().imiweaponlevel = 5;
       // With this much money the price cannot be the reason for the dimming, which leaves the
       // level cap.
       g.wp1().money = 1e20;
     },
     true, atCap, kNoNotice},
    {"the helmet at its top", 2, kinds::headbuy,
     [](AnswersGame& g) {
       g.wp1().head = g.wp1().headskin = 7;
       g.wp1().money = 1e20;
     },
     true, atCap, int(Message::kAtMaximum)},
    {"a helmet attempt a mile short", 2, kinds::headbuy, [](AnswersGame& g) { g.wp1().money = 6968; }, true,
     none, int(Message::kNotEnoughMiles)},
    {"a reroll a crystal short", 2, kinds::rerollButton[1], [](AnswersGame& g) { g.wp1().crystal = 1; }, true,
     none, int(Message::kNotEnoughCrystals), 0},
    // Panel 3: the mine keys.
    {"the first key cooling down", 3, kinds::mineKey[1], [](AnswersGame&) {}, true, seconds(&Wp1::mine1cool),
     int(Message::kNotReadyYet)},
    {"the second key unpaid", 3, kinds::mineKey[2], [](AnswersGame& g) { g.wp1().money = 99999999; }, true,
     none, int(Message::kNotEnoughMiles)},
    {"a ready key during a visit", 3, kinds::mineKey[2],
     [](AnswersGame& g) {
       // Both cooldowns are cleared and the second mine opened so that its key would be ready by
       // itself. The tap on the first key then starts the visit, which is the one reason left to
       // refuse.
       g.wp1().mine1cool = g.wp1().mine2cool = 0;
       g.wp1().mine2open = 1;
       g.tapControl(kinds::mineKey[1]);
     },
     true, none, kNoNotice},
    {"a ready key", 3, kinds::mineKey[1], [](AnswersGame& g) { g.wp1().mine1cool = 0; }, false, none,
     kNoNotice},
    // Panel 4: the buildings.
    {"a house below its floor", 4, kinds::buildingbuy[2],
     [](AnswersGame& g) {
       // One floor short with ample money, so the lock and the floor notice cannot be confused
       // with a price refusal.
       g.wp1().stage = 99;
       g.wp1().money = 1e9;
     },
     true, locked, int(Message::kFloorTooLow)},
    {"a field a mile short", 4, kinds::buildingbuy[1], [](AnswersGame& g) { g.wp1().money = 11; }, true, none,
     int(Message::kNotEnoughMiles)},
    {"fields at their cap", 4, kinds::buildingbuy[1],
     [](AnswersGame& g) {
       g.wp1().build[0] = 500;
       g.wp1().money = 12;
     },
     true, atCap, int(Message::kAtMaximum)},
    // Panel 5: rewards, potions and pets.
    {"a reward taken", 5, kinds::shop[1], [](AnswersGame& g) { g.wp1().facebook = 1; }, true,
     [](AnswersGame&) { return std::string("완료"); }, kNoNotice},
    {"a potion running", 5, kinds::shop[4],
     [](AnswersGame& g) {
       g.wp1().potion[1] = 1;
       // The frame before the check may take one off, and the face still reads 30 seconds: 900 /
       // 30 is 30, and 899 / 30 rounds up to 30.
       g.wp1().potiontime[1] = 900;
       g.wp1().crystal = 100;
     },
     true, [](AnswersGame& g) { return std::to_string(int(std::ceil(g.wp1().potiontime[1] / 30))) + "초"; },
     kNoNotice},
    {"a potion a crystal short", 5, kinds::shop[5], [](AnswersGame& g) { g.wp1().crystal = 29; }, true, none,
     kNoNotice},
    {"a pet below its floor", 5, kinds::shop[8],
     [](AnswersGame& g) {
       g.wp1().stage = 149;
       g.wp1().crystal = 1000;
     },
     true, locked, int(Message::kFloorTooLow)},
    {"a pet at its top", 5, kinds::shop[8],
     [](AnswersGame& g) {
       g.wp1().stage = 150;
       // The floor is met and the crystals are plentiful, so the level cap alone dims the button.
       g.wp1().petlv[1] = 10;
       g.wp1().crystal = 1000;
     },
     true, atCap, int(Message::kAtMaximum)},
    {"a pet a crystal short", 5, kinds::shop[8],
     [](AnswersGame& g) {
       g.wp1().stage = 150;
       g.wp1().crystal = 59;
     },
     true, none, kNoNotice},
    {"a pet to buy", 5, kinds::shop[8],
     [](AnswersGame& g) {
       g.wp1().stage = 150;
       g.wp1().crystal = 60;
     },
     false, none, kNoNotice},
};

TEST(ButtonState, EachPanelsButtonsShowWhetherAReleaseWouldActAndADimmedOneStillRefuses) {
  for (const StateCase& c : kCases) {
    AnswersGame game;
    // The panel opens before setUp because the visit case taps a mine key there, and that key has
    // to be on screen.
    game.show(c.tab, c.control);
    c.setUp(game);
    game.frame();
    EXPECT_EQ(game.overlayOn(c.control) != nullptr, c.dimmed) << c.name;
    // The expected mark is computed after the frame, from the same state the face was drawn from.
    EXPECT_EQ(game.markOn(c.control), c.mark(game)) << c.name;
    if (!c.dimmed) continue;

    const std::vector<double> before = game.economy();
    // Drops sounds made during setUp, such as those of the tap that starts a mine visit, so the
    // counts below belong to the refused tap.
    game.audio().clear();
    game.tapControl(c.control);
    EXPECT_EQ(game.economy(), before) << c.name << " changed the game";
    EXPECT_EQ(game.audio().plays(sounds::kCancel), c.cancels) << c.name;
    EXPECT_EQ(game.audio().plays(sounds::kCash1), 0) << c.name;
    // popupm is trusted only while onpopup is 1; otherwise a message number left there could pass
    // for a notice that is not up.
    if (c.notice == kNoNotice)
      EXPECT_EQ(game.wp1().onpopup, 0) << c.name;
    else
      EXPECT_EQ(game.wp1().onpopup == 1 ? int(game.wp1().popupm) : kNoNotice, c.notice) << c.name;
  }
}

TEST(ButtonState, TheFaceFollowsTheStateFrameByFrame) {
  AnswersGame game;
  // Walks the weapon button across its price: 99 is dimmed, 100 is lit, and buying the level
  // spends the money and dims it again.
  game.wp1().money = 99;
  game.show(2, kinds::weaponbuy);
  game.frame();
  EXPECT_NE(game.overlayOn(kinds::weaponbuy), nullptr);
  game.wp1().money = 100;  // miles arrive: the button lights up in the next frame
  game.frame();
  EXPECT_EQ(game.overlayOn(kinds::weaponbuy), nullptr);
  EXPECT_EQ(game.faceOf(kinds::weaponbuy)->name, "upgradebtn") << "the picture itself never changes";
  game.tapControl(kinds::weaponbuy);
  EXPECT_EQ(game.wp1().weaponlevel, 1);
  EXPECT_NE(game.overlayOn(kinds::weaponbuy), nullptr) << "what is left does not pay the next level";

  // A mine key counts its seconds down on its face.
  game.show(3, kinds::mineKey[1]);
  // The frame takes one off before drawing, so 31 becomes 30 and reads "1초"; drawn first it would
  // read "2초". The next frame leaves 29, which still rounds up to 1, and the 40 frames allowed
  // below cover the rest.
  game.wp1().mine1cool = 31;
  game.frame();
  EXPECT_EQ(game.markOn(kinds::mineKey[1]), "1초");
  game.runFrames(1);
  EXPECT_EQ(game.markOn(kinds::mineKey[1]), "1초");
  game.runUntil([&] { return game.wp1().mine1cool == 0; }, 40);
  EXPECT_EQ(game.overlayOn(kinds::mineKey[1]), nullptr);
  EXPECT_EQ(game.markOn(kinds::mineKey[1]), "");
}

}  // namespace
}  // namespace delve::testing
