// Tabs and scrolling panels, driven by presses on the real screen positions.
#include "ui/panels.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/depths.h"
#include "core/sounds.h"
#include "ui/main_screen.h"
#include "ui/ui_game.h"

namespace delve::testing {
namespace {

using namespace screen;

// The kinds each panel owns besides the ones later content adds: the panel, its layer, its controls.
const std::vector<std::vector<std::string>> kOwnedKinds = {
    {"scroll1_", "scroll1draw", "sell1", "sell8", "lock1", "lock8", "sellcheck1", "sellcheck1000",
     "totalsell"},
    {"scroll2_", "scroll2draw"},
    {"scroll3_", "scroll3draw"},
    {"scroll4_", "scroll4draw"},
    {"scroll5_", "scroll5draw", "shop1", "shop7", "shop8", "shop13"},
};

// Each kind is counted exactly, so an object left over from another panel fails as surely as one
// that was made twice. The list index is n - 1 because panels are numbered from 1.
void expectOnlyPanel(UiGame& game, int open) {
  for (int n = 1; n <= 5; ++n)
    for (const std::string& kind : kOwnedKinds[n - 1])
      EXPECT_EQ(game.world().count(kind), n == open ? 1 : 0) << "panel " << open << " open, kind " << kind;
  EXPECT_EQ(game.func().roomnumber, open);
  // The tabs themselves live on through every switch; just their depth changes, and a single one
  // may stand in front.
  for (int n = 1; n <= 5; ++n)
    EXPECT_EQ(game.world().find(kinds::tab[n])->depth, n == open ? depths::kFrontTab : depths::kTabs)
        << "tab " << n;
}

TEST(TabBar, FirstPanelIsOpenAtStartWithItsTabInFront) {
  UiGame game;
  expectOnlyPanel(game, 1);
  EXPECT_EQ(game.panelY(), 666);
}

TEST(TabBar, EverySwitchOpensTheNewPanelAndRemovesExactlyTheOldOne) {
  UiGame game;
  // The run starts with panel 1 open and each step names a different panel from the one before,
  // because a tap on the open tab would do nothing.
  for (int to : {3, 2, 5, 4, 1, 4, 2, 1}) {
    // A bare tap is used instead of switchTab, whose extra frame would hide that roomnumber
    // changes before the panel's objects do.
    game.tap(tabX(to), kTabY);
    EXPECT_EQ(game.func().roomnumber, to);
    EXPECT_EQ(game.world().count("scroll" + std::to_string(to) + "_"), 0) << "the switch shows a frame later";
    game.frame();
    expectOnlyPanel(game, to);
  }
}

TEST(TabBar, TheCurrentTabIgnoresItsOwnRelease) {
  UiGame game;
  // The id tells the same object from a freshly made one; count and position would look alike
  // after a close and reopen.
  const auto id = game.panel(1)->id();
  game.tap(tabX(1), kTabY);
  game.runFrames(3);
  ASSERT_NE(game.panel(1), nullptr);
  EXPECT_EQ(game.panel(1)->id(), id) << "panel 1 was closed and reopened";
  EXPECT_EQ(game.world().count("sell1"), 1);
}

TEST(TabBar, FourUnitsOfMovementStillSwitchFiveDoNot) {
  struct Case {
    double dy;
    bool switches;
  };
  // The limit holds in both directions: from y 1230 a release at 1234 or 1226 switches, one at
  // 1235 or 1225 does not. A new game for each case starts with panel 1 open.
  for (const Case c : {Case{4, true}, Case{-4, true}, Case{5, false}, Case{-5, false}}) {
    UiGame game;
    game.game().press(tabX(2), kTabY);
    game.frame();
    game.game().drag(tabX(2), kTabY + c.dy);
    game.frame();
    game.game().release(tabX(2), kTabY + c.dy);
    // One frame handles the release, the next shows the switch.
    game.runFrames(2);
    EXPECT_EQ(game.world().count("scroll2_"), c.switches ? 1 : 0) << "moved " << c.dy;
    EXPECT_EQ(game.world().count("scroll1_"), c.switches ? 0 : 1) << "moved " << c.dy;
  }
}

TEST(TabBar, NoSwitchWhileThePopupGateIsShut) {
  // The gate is set by hand without opening a popup, so the field alone has to stop the tab.
  for (double gate : {1.0, 2.0}) {
    UiGame game;
    game.wp1().onpopup = gate;
    game.switchTab(3);
    EXPECT_EQ(game.func().roomnumber, 1);
    EXPECT_EQ(game.world().count("scroll3_"), 0);
  }
}

TEST(TabBar, InputIsShutUntilTheStartUpCoverGoes) {
  // A plain TestGame is needed here, since UiGame runs 91 frames and input opens at frame 90. At
  // frame 60 the cover still stands.
  TestGame game;
  game.runThrough(60);
  game.tap(tabX(2), kTabY);
  game.frame();
  EXPECT_EQ(game.func().roomnumber, 1);
  EXPECT_EQ(game.world().count("scroll2_"), 0);
}

TEST(Panels, FixedPanelStandsAt838AndIgnoresDrags) {
  UiGame game;
  game.switchTab(3);
  ASSERT_NE(game.panel(3), nullptr);
  EXPECT_EQ(game.panelY(3), 838);
  EXPECT_EQ(game.world().find("scroll3draw")->y, 540);
  game.slide(360, 1000, 800, 5);
  game.runFrames(3);
  EXPECT_EQ(game.panelY(3), 838);
  // Leaving and coming back must give 838 again, although this panel has no remembered place to
  // return to.
  game.switchTab(1);
  game.switchTab(3);
  EXPECT_EQ(game.panelY(3), 838);
}

TEST(Panels, APanelClosedMidFlingReopensAtRestWhereItWas) {
  UiGame game;
  game.switchTab(2);
  ASSERT_EQ(game.panelY(2), 540);
  game.slide(300, 1100, 900, 10);  // 20 units a frame upwards, then let go
  ASSERT_LT(game.panel(2)->speed, -10) << "the list should be coasting";
  game.tap(tabX(4), kTabY);
  const double atClose = game.panelY(2);  // the closing handler runs first thing in the next frame
  game.frame();
  EXPECT_EQ(game.func().scroll2, atClose);
  // The list must close short of its bound; resting on -209 it could not coast on, and the check
  // for a forgotten speed would prove nothing.
  EXPECT_GT(atClose, -209);
  game.switchTab(2);
  EXPECT_EQ(game.panelY(2), atClose);
  game.runFrames(5);
  EXPECT_EQ(game.panelY(2), atClose) << "the speed is not remembered";
  // Panel 4 was opened and closed in between without a drag, so its own place must still be the
  // starting 540 and not panel 2's.
  EXPECT_EQ(game.func().scroll4, 540);
}

TEST(Panels, APanelClosedInItsOvershootFrameReopensOnTheBound) {
  UiGame game;
  game.switchTab(2);
  // 450 units in 3 steps make 150 a frame, enough to jump well over the bound.
  game.slide(360, 1150, 700, 3);  // a hard flick upwards
  // Let go of a tab in the frame whose motion carries the list past -209.
  for (int i = 0; i < 100; ++i) {
    Object* panel = game.panel(2);
    // This predicts the next frame: the speed first loses 0.5, then moves the list. From y -100 at
    // speed -150 it would reach -249.5, so the loop stops before that frame runs. The limit of 100
    // keeps a list that never gets there from hanging the test.
    if (panel->y - (std::abs(panel->speed) - 0.5) < -209) break;
    game.frame();
  }
  // Press and release come without a frame between them, so the coming frame handles the tab and
  // the overshoot together.
  game.game().press(tabX(4), kTabY);
  game.game().release(tabX(4), kTabY);
  game.frame();
  ASSERT_LT(game.panelY(2), -209) << "the list should be drawn past its bound in this frame";
  game.frame();
  // Closing stores the place as it is, past the bound; it is the reopened panel that corrects it.
  ASSERT_LT(game.func().scroll2, -209);
  game.switchTab(2);
  EXPECT_EQ(game.panelY(2), -209) << "the reopened panel's first update puts it on the bound";
  EXPECT_EQ(game.panel(2)->speed, 0);
  game.runFrames(3);
  EXPECT_EQ(game.panelY(2), -209);
}

TEST(Panels, AFlingLosesHalfAUnitEveryFrame) {
  UiGame game;
  // Panel 5 has the longest range in these tests, 540 down to -808, so the coast dies out before a
  // bound can cut it short.
  game.switchTab(5);
  game.slide(300, 1100, 900, 10);
  std::vector<double> moves;
  double last = game.panelY(5);
  for (int i = 0; i < 50; ++i) {
    game.frame();
    moves.push_back(game.panelY(5) - last);
    last = game.panelY(5);
  }
  ASSERT_FALSE(moves.empty());
  // The slide already ran a frame after its release, so the first move measured here is below the
  // finger's 20 units a frame.
  EXPECT_DOUBLE_EQ(moves[0], -18.5);
  // The loss stops at zero and never turns the list back. From -18.5 that takes 37 more frames,
  // which the 50 recorded ones cover.
  for (std::size_t i = 1; i < moves.size(); ++i)
    EXPECT_DOUBLE_EQ(moves[i], std::min(0.0, moves[i - 1] + 0.5)) << "frame " << i << " after the release";
  EXPECT_EQ(moves.back(), 0);
}

TEST(Panels, AFlingStopsInsideTheRangeAndStaysOutsideAtMostOneFrame) {
  struct Case {
    int panel;
    double lowest, highest;
  };
  for (const Case c : {Case{1, -58, 666}, Case{2, -209, 540}, Case{4, -209, 540}, Case{5, -808, 540}}) {
    UiGame game;
    // Panel 1 is already open, and its own tab would ignore the tap.
    if (c.panel != 1) game.switchTab(c.panel);
    int outsideRun = 0, longestOutside = 0;
    // Hard flicks up and down, each let go at 150 units a frame.
    for (int flick = 0; flick < 4; ++flick) {
      const bool up = flick % 2 == 0;
      game.slide(360, up ? 1150 : 700, up ? 700 : 1150, 3);
      // A speed of 150 losing 0.5 a frame dies after 300 frames at the latest, so 400 is enough,
      // and a panel that never stops fails below instead of looping forever.
      for (int i = 0; i < 400 && game.panel(c.panel)->speed != 0; ++i) {
        game.frame();
        const double y = game.panelY(c.panel);
        // Counts consecutive frames outside the range and starts again at zero on the first one
        // inside.
        outsideRun = (y < c.lowest || y > c.highest) ? outsideRun + 1 : 0;
        longestOutside = std::max(longestOutside, outsideRun);
      }
      EXPECT_EQ(game.panel(c.panel)->speed, 0) << "panel " << c.panel << " still coasting";
      // Such a flick would carry the list far beyond its whole range, so it can only end exactly
      // on the bound it was thrown at.
      EXPECT_EQ(game.panelY(c.panel), up ? c.lowest : c.highest) << "panel " << c.panel << " flick " << flick;
    }
    EXPECT_LE(longestOutside, 1) << "panel " << c.panel;
  }
}

TEST(Panels, ADragBeyondABoundHoldsThePanelOnIt) {
  UiGame game;
  // Panel 1 starts on its upper bound of 666, so any downward drag already asks for more than is
  // allowed.
  game.game().press(360, 800);
  game.frame();
  for (double y : {850.0, 900.0, 1000.0}) {
    game.game().drag(360, y);
    game.frame();
    // Unlike a fling, a drag may not pass the bound even for one frame.
    EXPECT_LE(game.panelY(), 666.0);
  }
  game.game().release(360, 1000);
  game.runFrames(2);
  EXPECT_EQ(game.panelY(), 666);
}

TEST(Panels, APressOnAFixedControlOverThePanelNeverDragsIt) {
  for (int index = 0; index < 5; ++index) {
    UiGame game;
    game.slide(fixedRowX(index), kFixedRowMid, kFixedRowMid + 300, 6);
    game.runFrames(2);
    EXPECT_EQ(game.panelY(), 666) << "fixed-row button " << index;
    EXPECT_EQ(game.func().sell, 1) << "a release elsewhere chose nothing";
  }
}

// The fixed row does not scroll: a drag that starts between its buttons moves nothing.
TEST(Panels, ADragFromTheFixedRowsBackgroundMovesNothing) {
  for (double x : {148.0, 274.0, 400.0, 526.0}) {
    UiGame game;
    game.slide(x, 600, 300, 6);
    game.runFrames(2);
    EXPECT_EQ(game.panelY(), 666) << "x " << x;
  }
}

TEST(Panels, ADragStartsOnlyWithTheGateOpen) {
  UiGame game;
  game.wp1().onpopup = 1;
  game.dragAndRest(360, 1000, 800);
  EXPECT_EQ(game.panelY(), 666);
  game.wp1().onpopup = 0;
  // The same gesture now moves the list by exactly the finger's 200 units, 666 to 466, which shows
  // that the gate was what stopped it before.
  game.dragAndRest(360, 1000, 800);
  EXPECT_EQ(game.panelY(), 466);
}

// Keeps every picture and text drawn with the clip in force at that moment.
class ClipCanvas : public Canvas {
 public:
  // An empty clip means the piece was drawn with no limit at all.
  struct Drawn {
    std::string name;
    double x, y;
    std::optional<Rect> clip;
  };
  void begin() override { drawn.clear(); }
  void end() override {}
  void sprite(std::string_view name, int, double x, double y, double, double, SpritePart) override {
    drawn.push_back({std::string(name), x, y, clip_});
  }
  // Texts are stored by their wording in the same list as the picture names, so one loop can check
  // both.
  void text(std::string_view, std::string_view text, double x, double y, Align, Color, double,
            double) override {
    drawn.push_back({std::string(text), x, y, clip_});
  }
  void rect(const Rect&, Color, double) override {}
  // The region stays in force for every later piece until the next call, so each piece copies it
  // when drawn.
  void clip(std::optional<Rect> region) override { clip_ = region; }
  std::vector<Drawn> drawn;

 private:
  std::optional<Rect> clip_;
};

TEST(Panels, EveryPanelDrawsOnlyInsideThePanelRegion) {
  UiGame game;
  for (int tab : {1, 2, 3, 4, 5}) {
    if (tab != 1) game.switchTab(tab);
    game.slide(360, 1100, 900, 4);  // mid-scroll, rows cut at the edges
    ClipCanvas canvas;
    game.drawn().replay(canvas);
    int panelPieces = 0;
    for (const auto& d : canvas.drawn) {
      // Pieces are recognised by picture name, or for texts by their place, as the canvas does not
      // tell which object drew them.
      const bool onPanel = d.name == "panel_back" || d.name == "row_back" || d.name == "sellbtn" ||
                           d.name.starts_with("mlock") || d.name.starts_with("ore_") ||
                           (d.x == 155 && d.y >= 540);
      if (!onPanel) continue;
      ++panelPieces;
      // This has to be an ASSERT, because the next lines read the clip.
      ASSERT_TRUE(d.clip.has_value()) << d.name << " of panel " << tab << " drawn without a clip";
      EXPECT_GE(d.clip->y, 540) << d.name;
      EXPECT_LE(d.clip->y + d.clip->h, 1180) << d.name;
    }
    // Without this, a filter that matched nothing would let the test pass unnoticed.
    EXPECT_GT(panelPieces, 0) << "panel " << tab;
  }
}

}  // namespace
}  // namespace delve::testing
