// Popups, their buttons over the panel, the back key and quitting.
#include "ui/popup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/save_file.h"
#include "core/sounds.h"
#include "ui/ui_game.h"

namespace delve::testing {
namespace {

using namespace screen;

// Adds up the box and its possible buttons, so zero means that no part of a popup was left behind.
int popupObjects(UiGame& game) {
  int n = 0;
  for (const char* kind : {"qpopup", "normalaccept", "accept1", "accept2", "accept3", "accept4", "accept6",
                           "accept7", "cancelb"})
    n += game.world().count(kind);
  return n;
}

// The extra frame after letting go lets the game see the release, so a later hold counts as a new
// press.
void holdBack(UiGame& game, int frames) {
  game.game().holdBack(true);
  game.runFrames(frames);
  game.game().holdBack(false);
  game.frame();
}

TEST(Popups, NoticeShowsItsMessageAndOkClosesIt) {
  UiGame game;
  openNotice(game.game().context(), Message::kAtMaximum);
  // The gate shuts at once inside openNotice; the text needs a frame before it can be found among
  // the drawn ones.
  EXPECT_EQ(game.wp1().onpopup, 1);
  game.frame();
  const DrawnText* message = game.drawn().findText("최대치입니다.");
  ASSERT_NE(message, nullptr);
  EXPECT_EQ(message->font, "font1");
  EXPECT_EQ(message->x, 360);
  EXPECT_EQ(message->y, 656);
  EXPECT_EQ(message->align, Align::Center);
  EXPECT_EQ(message->color, colors::kWhite);
  // OK counts wherever the press began and however far the finger moved.
  game.slide(kOkX, 300, kPopupButtonY, 4);
  EXPECT_EQ(popupObjects(game), 0);
  EXPECT_EQ(game.wp1().onpopup, 0);
  EXPECT_EQ(game.drawn().findText("최대치입니다."), nullptr);
}

TEST(Popups, OnlyTheRebirthQuestionHasASecondLine) {
  // The number serves as the message and also picks the confirmation: 6 asks about rebirth, 2
  // about a ring.
  for (int message : {6, 2}) {
    UiGame game;
    game.wp1().stage = 450;
    openConfirmation(game.game().screen(), message == 6 ? Confirmation::kRebirth : Confirmation::kRingReroll,
                     static_cast<Message>(message));
    game.frame();
    int small = 0;
    // The second line is found by its place, 30 below the message at y 656, so any text there
    // would count, whatever it says.
    for (const DrawnText& t : game.drawn().texts())
      if (t.y == 686 && t.x == 360) ++small;
    EXPECT_EQ(small, message == 6 ? 1 : 0) << "message " << message;
    if (message == 6) {
      // Floor 450 falls in the step that begins at 400, hence 20%.
      EXPECT_NE(game.drawn().findText("(현재 450층 : 환생 총데미지 20% 증가)"), nullptr);
    }
  }
}

TEST(Popups, RebirthLineByFloor) {
  struct Case {
    double stage;
    const char* line;
  };
  // The floors sit on both sides of each step: 299 still gets the general hint and 300 the first
  // bonus, 399 keeps 10% and 400 moves to 20%. Floors 1000 and 1099 share 185%, as the bonus goes
  // by whole hundreds while the line names the exact floor.
  for (const Case c :
       {Case{1, "(300층이상부터 환생 총데미지 증가)"}, Case{299, "(300층이상부터 환생 총데미지 증가)"},
        Case{300, "(현재 300층 : 환생 총데미지 10% 증가)"},
        Case{399, "(현재 399층 : 환생 총데미지 10% 증가)"},
        Case{400, "(현재 400층 : 환생 총데미지 20% 증가)"},
        Case{1000, "(현재 1000층 : 환생 총데미지 185% 증가)"},
        Case{1099, "(현재 1099층 : 환생 총데미지 185% 증가)"}})
    EXPECT_EQ(rebirthLine(c.stage), c.line) << c.stage;
}

TEST(Popups, NoMessageDuringTheTutorial) {
  UiGame game;
  // The value 2 stands for the tutorial, which shuts the gate like a popup but must not bring up a
  // message. Both fields are set by hand, so no popup object exists.
  game.wp1().onpopup = 2;
  game.wp1().popupm = 4;
  game.frame();
  EXPECT_EQ(game.drawn().findText("최대치입니다."), nullptr);
}

// Keeps the names of the pictures and texts in the order they were drawn.
class OrderCanvas : public Canvas {
 public:
  void begin() override { order.clear(); }
  void end() override {}
  void sprite(std::string_view name, int, double, double, double, double, SpritePart) override {
    // Pictures and texts go into one list, so their positions can be compared to see which was
    // drawn later and lies on top.
    order.emplace_back(name);
  }
  void text(std::string_view, std::string_view text, double, double, Align, Color, double, double) override {
    order.emplace_back(text);
  }
  void rect(const Rect&, Color, double) override {}
  void clip(std::optional<Rect>) override {}
  std::vector<std::string> order;
};

TEST(Popups, TheStartUpCoverHidesMessageZero) {
  TestGame game;
  // Ten frames are far from the 90 after which the cover goes.
  game.runThrough(10);
  OrderCanvas order;
  game.drawn().replay(order);
  // Gives the position of the first match, or the size of the list if the name was never drawn.
  const auto at = [&](const std::string& name) {
    return std::find(order.order.begin(), order.order.end(), name) - order.order.begin();
  };
  // Both must be found first: a missing cover would get the list's size as its position and so
  // seem to lie above the message.
  ASSERT_LT(at("크리스탈이 부족합니다."), std::ssize(order.order));
  ASSERT_LT(at("startback_"), std::ssize(order.order));
  EXPECT_GT(at("startback_"), at("크리스탈이 부족합니다.")) << "the cover must be drawn over the message";
}

TEST(Popups, ClosingOverAListButtonNeverPressesIt) {
  // The OK button overlaps the lock of row 1, the cancel button the sell button of row 1.
  UiGame game;
  // With some ore in stock a sale by mistake would show in the count.
  game.wp1().m[1] = 5;
  openNotice(game.game().context(), Message::kAtMaximum);
  game.tap(455, kPopupButtonY);
  EXPECT_EQ(popupObjects(game), 0);
  EXPECT_EQ(game.wp1().ml[1], 0) << "the lock beneath the OK button toggled";

  openConfirmation(game.game().screen(), Confirmation::kQuit, Message::kQuitQuestion);
  game.tap(580, kPopupButtonY);
  EXPECT_EQ(popupObjects(game), 0);
  EXPECT_EQ(game.wp1().m[1], 5) << "the sell button beneath cancel sold";
  EXPECT_EQ(game.wp1().money, 0);
  EXPECT_EQ(game.audio().plays(sounds::kCancel) + game.audio().plays(sounds::kCash1), 0);

  // This proves that the spot really lies on the sell button; otherwise the checks above would
  // pass for a tap on nothing. The lot size is still 1, so 5 becomes 4.
  game.tap(580, kPopupButtonY);  // with no popup the same spot is an ordinary sell button
  EXPECT_EQ(game.wp1().m[1], 4);
}

TEST(Popups, NothingOnThePanelActsWhileAPopupIsOpen) {
  UiGame game;
  game.wp1().m[1] = 5;
  openNotice(game.game().context(), Message::kNotEnoughMiles);
  game.tap(kSellX, rowY(666, 1));
  game.tap(kLockX, rowY(666, 2));
  game.chooseLot(1);
  game.sellAll();
  game.dragAndRest(700, 1000, 800);  // clear of the OK button
  game.switchTab(2);
  // The popup must have lasted through all the taps, or the checks below would say nothing about
  // an open one.
  ASSERT_EQ(game.world().count("qpopup"), 1);
  EXPECT_EQ(game.wp1().m[1], 5);
  EXPECT_EQ(game.wp1().money, 0);
  EXPECT_EQ(game.wp1().ml[2], 0);
  EXPECT_EQ(game.func().sell, 1);
  EXPECT_EQ(game.panelY(), 666);
  EXPECT_EQ(game.func().roomnumber, 1);
  EXPECT_EQ(game.audio().plays(sounds::kCash1), 0);
  EXPECT_EQ(game.audio().plays(sounds::kCancel), 0);
}

TEST(BackKey, HeldForManyFramesOpensOneQuitConfirmation) {
  UiGame game;
  holdBack(game, 30);
  EXPECT_EQ(game.world().count("qpopup"), 1);
  EXPECT_EQ(game.world().count("accept7"), 1);
  EXPECT_EQ(game.world().count("cancelb"), 1);
  // The fields name the quit confirmation and its question, while the counts above show that 30
  // frames of holding made just one set of objects.
  EXPECT_EQ(game.wp1().popup, 7);
  EXPECT_EQ(game.wp1().popupm, 12);
  EXPECT_NE(game.drawn().findText("게임을 종료하시겠습니까?"), nullptr);
  EXPECT_FALSE(game.system().quitRequested());
}

// Down and up between two frames (a quick tap, a phone's back gesture) still counts as held.
TEST(BackKey, APressShorterThanAFrameStillAsks) {
  UiGame game;
  // No frame runs between the two calls, so the press has to be kept until the next frame looks at
  // it.
  game.game().holdBack(true);
  game.game().holdBack(false);
  game.frame();
  EXPECT_EQ(game.world().count("accept7"), 1);
  // Further frames show that the kept press is used up once and does not ask again.
  game.runFrames(3);
  EXPECT_EQ(game.world().count("qpopup"), 1) << "one press, one confirmation";
}

TEST(BackKey, DoesNothingWhileAnyPopupOrTheCoverIsUp) {
  {
    TestGame early;
    early.game().holdBack(true);
    // Holding through frame 89 stops just short of the frame in which the cover goes.
    early.runThrough(89);
    EXPECT_EQ(early.world().count("qpopup"), 0) << "start-up cover";
  }
  {
    UiGame game;
    openNotice(game.game().context(), Message::kNotEnoughCrystals);
    holdBack(game, 5);
    EXPECT_EQ(game.world().count("qpopup"), 1);
    EXPECT_EQ(game.world().count("accept7"), 0);
    // The notice's own message number must survive; the quit question would have written 12 here.
    EXPECT_EQ(game.wp1().popupm, 0);
  }
  {
    UiGame game;
    game.wp1().onpopup = 2;  // the tutorial
    holdBack(game, 5);
    EXPECT_EQ(game.world().count("qpopup"), 0);
  }
}

TEST(BackKey, ConfirmingSavesFirstThenQuits) {
  UiGame game;
  game.wp1().money = 1234;
  holdBack(game, 3);
  // Counted after the confirmation is open, so any further write comes from the confirming tap.
  const int writes = game.storage().writes();
  game.tap(kConfirmX, kPopupButtonY);
  EXPECT_GT(game.storage().writes(), writes);
  EXPECT_TRUE(game.system().quitRequested());
  // The file holds what changed since the last autosave.
  Wp1 reloaded;
  // A second SaveFile reads the same storage into a fresh Wp1, so the amount can only come from
  // what was written.
  SaveFile(game.storage()).load(reloaded);
  EXPECT_EQ(reloaded.money, 1234);
}

TEST(Popups, CancelClosesEveryConfirmationAndTakesNothing) {
  // These are the confirmations whose accept buttons popupObjects counts, so a leftover of any of
  // them would be noticed.
  for (int confirmation : {1, 2, 3, 4, 6, 7}) {
    UiGame game;
    game.wp1().crystal = 100;
    openConfirmation(game.game().screen(), static_cast<Confirmation>(confirmation),
                     confirmation == 6 ? Message::kRebirthQuestion : Message::kRerollQuestion);
    // Cleared after opening, so a sound made by the opening is not blamed on the cancel button.
    game.audio().clear();
    game.tap(kCancelX, kPopupButtonY);
    EXPECT_EQ(popupObjects(game), 0) << "confirmation " << confirmation;
    EXPECT_EQ(game.wp1().onpopup, 0) << "confirmation " << confirmation;
    // Cancelling opens the gate but leaves the number of the last confirmation in place, so popup
    // alone does not tell whether one is open.
    EXPECT_EQ(game.wp1().popup, confirmation);
    EXPECT_EQ(game.wp1().crystal, 100);
    EXPECT_TRUE(game.audio().calls().empty()) << "confirmation " << confirmation;
  }
}

TEST(BackKey, CancelGoesOn) {
  UiGame game;
  holdBack(game, 3);
  const int writes = game.storage().writes();
  game.tap(kCancelX, kPopupButtonY);
  EXPECT_EQ(popupObjects(game), 0);
  EXPECT_EQ(game.wp1().onpopup, 0);
  EXPECT_EQ(game.wp1().popup, 7) << "the fields stay for the next opener to overwrite";
  EXPECT_FALSE(game.system().quitRequested());
  // Giving up on quitting must not save either.
  EXPECT_EQ(game.storage().writes(), writes);
  holdBack(game, 2);
  EXPECT_EQ(game.world().count("accept7"), 1) << "the back key works again";
}

}  // namespace
}  // namespace delve::testing
