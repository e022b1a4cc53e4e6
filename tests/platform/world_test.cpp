/*
 * Drives a world through small scripted objects and checks the order and timing of what it does to
 * them. Each test gets a fresh world over a three-sprite catalogue, creates objects, then calls
 * advance, press, release or draw. Handlers write to one log shared by the probes, so comparing
 * that log with an expected list checks both who was called and in what order. Hooks let a test
 * create, destroy or re-arm objects in the middle of a phase, where the ordering rules matter
 * most.
 */
#include "platform/world.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/recording_canvas.h"

namespace delve {
namespace {

Catalogue testCatalogue() {
  return Catalogue::parse(
      "sprite box size=100x100\n"
      "sprite centred size=20x20 origin=10,10\n"
      "sprite strip size=10x10 frames=4\n",
      "test");
}

// An object whose handlers append to a shared log and can run a test's own code.
class Probe : public Object {
 public:
  // The base gets a copy of the label before the member moves from it; bases are initialised
  // first, so the order is sound. The sink is held by reference and must outlive every handler
  // call.
  Probe(std::vector<std::string>& sink, std::string label)
      : Object(label), log(sink), name(std::move(label)) {}
  void onTimer(int n) override {
    // An entry such as "a.timer5@2" means timer 5 of a ran in frame 2.
    log.push_back(name + ".timer" + std::to_string(n) + "@" + std::to_string(world().frame()));
    // The hook runs after the entry is logged, so whatever it causes appears later in the log. The
    // test for an empty hook is needed because calling an empty std::function throws.
    if (timerHook) timerHook(n);
  }
  void onStep() override {
    log.push_back(name + ".step");
    if (stepHook) stepHook();
  }
  void onPress(const Touch&) override { log.push_back(name + ".press"); }
  void onRelease(const Touch&) override {
    log.push_back(name + ".release");
    if (releaseHook) releaseHook();
  }
  // Draws its own name, so the canvas's list of texts gives the drawing order.
  void onDraw(Canvas& canvas) override { canvas.text("f", name, 0, 0, Align::Left, {}); }
  bool fixedControl() const override { return fixed; }

  std::vector<std::string>& log;
  std::string name;
  bool fixed = false;
  std::function<void(int)> timerHook;
  std::function<void()> stepHook, releaseHook;
};

class WorldTest : public ::testing::Test {
 protected:
  Probe& make(const std::string& name) { return world.create<Probe>(log, name); }
  // Drops the step entries that every advance adds and keeps the timer runs in their logged order.
  std::vector<std::string> timerRuns() const {
    std::vector<std::string> out;
    for (const auto& l : log)
      if (l.find(".timer") != std::string::npos) out.push_back(l);
    return out;
  }
  Catalogue catalogue = testCatalogue();
  // Members are built in declaration order, so the catalogue has to stand before the world that is
  // constructed from it.
  World world{catalogue};
  std::vector<std::string> log;
};

TEST_F(WorldTest, TimerSetToNRunsNFramesLaterOnce) {
  Probe& p = make("p");
  p.setTimer(0, 3);  // set in frame 0
  // Six frames go well past the due frame 3, so a timer that repeated by itself would add a second
  // entry.
  for (int i = 0; i < 6; ++i) world.advance();
  EXPECT_EQ(timerRuns(), (std::vector<std::string>{"p.timer0@3"}));
}

TEST_F(WorldTest, SettingAgainRestartsAndRepeatedSetsGiveOneRun) {
  Probe& p = make("p");
  p.setTimer(1, 5);
  world.advance();   // frame 1
  p.setTimer(1, 5);  // restart: due at 6, not 5
  p.setTimer(1, 1);
  p.setTimer(1, 1);  // several sets to 1 in one frame: one run in frame 2
  for (int i = 0; i < 8; ++i) world.advance();
  EXPECT_EQ(timerRuns(), (std::vector<std::string>{"p.timer1@2"}));
}

TEST_F(WorldTest, TimerSetDuringTimerPhaseNeverRunsInSameFrame) {
  Probe& a = make("a");
  Probe& b = make("b");
  a.setTimer(0, 1);
  a.timerHook = [&](int) {
    b.setTimer(2, 1);  // b comes later in this phase, but its timer is due next frame
  };
  world.advance();
  world.advance();
  EXPECT_EQ(timerRuns(), (std::vector<std::string>{"a.timer0@1", "b.timer2@2"}));
}

TEST_F(WorldTest, SelfRepeatingTickAndTimerOrderWithinFrame) {
  Probe& a = make("a");
  Probe& b = make("b");
  // Timer 5 is set before timer 1, so running in order of setting would fail here. Timer 0 of b
  // has the lowest number, so sorting by number before object would fail too.
  a.setTimer(5, 2);
  a.setTimer(1, 2);
  b.setTimer(0, 2);
  a.timerHook = [&](int n) {
    // Re-arming in frame 2 makes timer 5 due at 2 + 2 = 4. Timer 1 isn't set again and runs once.
    if (n == 5) a.setTimer(5, 2);
  };
  for (int i = 0; i < 4; ++i) world.advance();
  // creation order first, then timer number; the tick repeats every 2 frames
  EXPECT_EQ(timerRuns(), (std::vector<std::string>{"a.timer1@2", "a.timer5@2", "b.timer0@2", "a.timer5@4"}));
}

TEST_F(WorldTest, CreatedDuringPhaseExistsAtOnceButIsNotVisitedByThatPhase) {
  Probe& a = make("a");
  bool foundAtOnce = false;
  a.stepHook = [&] {
    // Only the first step creates the object; without this check the second advance would add
    // another.
    if (world.count("late") == 0) {
      world.create<Probe>(log, "late");
      foundAtOnce = world.find("late") != nullptr;
    }
  };
  world.advance();
  EXPECT_TRUE(foundAtOnce);
  EXPECT_EQ(std::count(log.begin(), log.end(), "late.step"), 0);
  world.advance();
  EXPECT_EQ(std::count(log.begin(), log.end(), "late.step"), 1);
}

TEST_F(WorldTest, DestroyedObjectGetsNoMoreHandlersAndGoesAtPhaseEnd) {
  Probe& a = make("a");
  make("b");
  a.stepHook = [&] {
    // b was created after a, so its step in this same phase is still to come when a destroys it.
    Object* b = world.find("b");
    b->destroy();
    EXPECT_EQ(world.objects().size(), 1u);  // no longer live
  };
  world.advance();
  EXPECT_EQ(std::count(log.begin(), log.end(), "b.step"), 0);
  EXPECT_EQ(world.find("b"), nullptr);
}

// All boxes but the one at x 500 contain the point 50,50. A press goes to the fixed control first
// and then by falling depth, 8 then 1; a release ignores fixedness and goes 8, 5, 1. The global
// handler comes first for a press and last for a release.
TEST_F(WorldTest, PressGoesToFixedControlsFirstReleaseBottomMostFirst) {
  Probe& panel = make("panel");
  panel.sprite = "box";
  panel.depth = 8;
  Probe& fixed = make("fixed");
  fixed.sprite = "box";
  fixed.fixed = true;
  fixed.depth = 5;
  Probe& popupButton = make("popupButton");
  popupButton.sprite = "box";
  popupButton.depth = 1;
  Probe& elsewhere = make("elsewhere");
  elsewhere.sprite = "box";
  elsewhere.x = 500;
  std::vector<std::string> hooks;
  world.onGlobalPress([&](const Touch&) { log.push_back("global.press"); });
  world.onGlobalRelease([&](const Touch&) { log.push_back("global.release"); });
  world.press(50, 50);
  world.release(50, 50);
  world.advance();
  std::vector<std::string> input;
  for (const auto& l : log)
    if (l.find("press") != std::string::npos || l.find("release") != std::string::npos) input.push_back(l);
  EXPECT_EQ(input, (std::vector<std::string>{"global.press", "fixed.press", "panel.press",
                                             "popupButton.press", "panel.release", "fixed.release",
                                             "popupButton.release", "global.release"}));
}

// The new box also covers 10,10 but gets no release, as it was not there when the event began.
// Destroying the button in its own handler must not cut off the receiver that follows it.
TEST_F(WorldTest, ReceiversAreTakenWhenTheEventStarts) {
  Probe& button = make("button");
  button.sprite = "box";
  button.releaseHook = [&] {
    Probe& created = world.create<Probe>(log, "created");
    created.sprite = "box";
    button.destroy();
  };
  Probe& beneath = make("beneath");
  beneath.sprite = "box";
  beneath.depth = -1;  // on top of button: would receive after it
  beneath.releaseHook = [] {};
  world.release(10, 10);
  world.advance();
  EXPECT_EQ(std::count(log.begin(), log.end(), "created.release"), 0);
  EXPECT_EQ(std::count(log.begin(), log.end(), "beneath.release"), 1);
}

TEST_F(WorldTest, FrictionComesBeforeTheMoveAndNeverReversesSpeed) {
  struct Case {
    double speed, friction, direction, dx, dy, speedAfter;
  } cases[] = {
      {20, 0.5, 270, 0, 19.5, 19.5},  // a fling downward loses 0.5 before moving
      {-3, 0.5, 270, 0, -2.5, -2.5},  // a negative speed shrinks towards 0
      {0.3, 0.5, 0, 0, 0, 0},         // never past 0
      {6, 0, 0, 6, 0, 6},             // the walk: straight right, no drift
      {2, 0, 90, 0, -2, 2},           // counter-clockwise: 90 is up
  };
  for (const Case& c : cases) {
    Probe& p = make("mover");
    p.speed = c.speed;
    p.friction = c.friction;
    p.direction = c.direction;
    world.advance();
    // A sine or cosine taken from a rounded pi leaves a tiny remainder at 90 or 270 degrees, and
    // this comparison allows only a few units in the last place. Moves along an axis must
    // therefore give exactly 0 on the other one.
    EXPECT_DOUBLE_EQ(p.x, c.dx);
    EXPECT_DOUBLE_EQ(p.y, c.dy);
    EXPECT_DOUBLE_EQ(p.speed, c.speedAfter);
    // Each case needs its mover gone before the next; the flush removes it without running another
    // frame.
    p.destroy();
    world.flush();
  }
}

// Greater depth is drawn first, so 10, 5, 1, 1. The two at depth 1 keep their creation order, and
// the middle one, though created last, comes before them.
TEST_F(WorldTest, DrawsByDepthThenCreationOrderAndSkipsHidden) {
  make("back").depth = 10;
  make("front1").depth = 1;
  make("front2").depth = 1;
  make("hidden").visible = false;
  make("middle").depth = 5;
  RecordingCanvas canvas;
  world.draw(canvas);
  std::vector<std::string> order;
  for (const auto& t : canvas.texts()) order.push_back(t.text);
  EXPECT_EQ(order, (std::vector<std::string>{"back", "middle", "front1", "front2"}));
}

TEST_F(WorldTest, HitAreaComesFromTheCatalogueBoxAndOrigin) {
  Probe& p = make("p");
  p.sprite = "centred";
  p.x = 100;
  p.y = 100;
  auto area = p.hitArea();
  ASSERT_TRUE(area);
  // The origin is taken off the position: 100 - 10 = 90.
  EXPECT_EQ(area->x, 90);
  EXPECT_EQ(area->w, 20);
  // An object's own box replaces the catalogue's and is measured from the position without the
  // origin, so its left edge is 100 + 0.
  p.setHitBox({0, 0, 5, 5});
  EXPECT_EQ(p.hitArea()->x, 100);
  // With the own box cleared the area depends on the sprite again, and a name the catalogue lacks
  // gives no area.
  p.clearHitBox();
  p.sprite = "unknown";
  EXPECT_FALSE(p.hitArea());
}

// Asks for contacts and records the kind of each object it meets, in order. The list grows over
// frames until a test clears it.
class Bumper : public Object {
 public:
  Bumper() : Object("bumper") { sprite = "centred"; }
  bool wantsContacts() const override { return true; }
  void onContact(Object& other) override {
    touched.push_back(other.kind());
    if (onTouch) onTouch();
  }
  std::vector<std::string> touched;
  std::function<void()> onTouch;
};

// Each box is 20 wide about its position: the bumper spans -10 to 10, the near probe 5 to 25 and
// the far one 190 to 210.
TEST_F(WorldTest, ContactsFromOverlappingBoxesOnlyForObjectsThatAsk) {
  Bumper& bumper = world.create<Bumper>();
  Probe& near = make("near");
  near.sprite = "centred";
  near.x = 15;
  Probe& far = make("far");
  far.sprite = "centred";
  far.x = 200;
  world.advance();
  EXPECT_EQ(bumper.touched, (std::vector<std::string>{"near"}));
}

// The world keeps what it learnt about contacts between frames: objects that come, go or move
// must still be met exactly when they overlap, and one born in the contact phase (here by the first
// bumper's handler, before the second bumper's turn) waits a frame, then is met.
TEST_F(WorldTest, ContactsFollowObjectsThatComeGoAndMove) {
  Bumper& first = world.create<Bumper>();
  first.x = -500;
  Bumper& second = world.create<Bumper>();
  Probe& mover = make("mover");
  mover.sprite = "centred";
  mover.x = 200;
  world.advance();
  EXPECT_TRUE(second.touched.empty());
  // From 190 to 210 the mover's box jumps to -5 to 15, which overlaps the second bumper's -10 to
  // 10. The first bumper is still far off at -500.
  mover.x = 5;
  world.advance();
  EXPECT_EQ(second.touched, (std::vector<std::string>{"mover"}));
  second.touched.clear();
  mover.destroy();
  Probe& later = make("later");
  later.sprite = "centred";
  first.x = 0;
  first.onTouch = [&] {
    // The handler runs for every contact, so the count keeps it from making more than one.
    if (world.count("born") == 0) world.create<Probe>(log, "born").sprite = "centred";
  };
  world.advance();
  EXPECT_EQ(second.touched, (std::vector<std::string>{"bumper", "later"}));
  second.touched.clear();
  world.advance();
  EXPECT_EQ(second.touched, (std::vector<std::string>{"bumper", "later", "born"}));
}

TEST_F(WorldTest, CountAndFindFollowCreationAndDestruction) {
  EXPECT_EQ(world.count("never made"), 0);
  EXPECT_EQ(world.find("never made"), nullptr);
  Probe& a = make("twin");
  make("twin");
  EXPECT_EQ(world.count("twin"), 2);
  a.destroy();
  a.destroy();  // twice is once
  // The second destroy must not lower the count again, or it would read 0 while one twin still
  // lives.
  EXPECT_EQ(world.count("twin"), 1);
  EXPECT_EQ(world.all("twin").size(), 1u);
  EXPECT_NE(world.find("twin"), &a);
  world.destroyAll("twin");
  EXPECT_EQ(world.count("twin"), 0);
  world.advance();
  make("twin");
  EXPECT_EQ(world.count("twin"), 1);
  // The name is put together at run time, so the lookup has to compare text and not the address of
  // a literal.
  EXPECT_EQ(world.find(std::string("tw") + "in"), world.all("twin").front());
}

// Objects found by class are remembered between changes of the membership: a newcomer, one
// destroyed in the same phase and one flushed away must all show at once.
TEST_F(WorldTest, FindingByClassFollowsCreationAndDestruction) {
  // Asking before any exists also tests that an empty answer is not kept once the first one is
  // created.
  EXPECT_EQ(world.find<Bumper>(), nullptr);
  Probe& probe = make("probe");
  Bumper& first = world.create<Bumper>();
  EXPECT_EQ(world.find<Bumper>(), &first);
  EXPECT_EQ(world.all<Probe>(), (std::vector<Probe*>{&probe}));
  Bumper& second = world.create<Bumper>();
  EXPECT_EQ(world.all<Bumper>(), (std::vector<Bumper*>{&first, &second}));
  first.destroy();
  // No frame has run since the destroy, so the search itself must pass over the dead object.
  EXPECT_EQ(world.find<Bumper>(), &second);
  world.advance();
  EXPECT_EQ(world.all<Bumper>(), (std::vector<Bumper*>{&second}));
  // A base class matches objects of derived classes: the probe and the second bumper.
  EXPECT_EQ(world.all<Object>().size(), 2u);
}

TEST_F(WorldTest, AnimationWrapsByTheCataloguesFrameCount) {
  Probe& p = make("p");
  p.sprite = "strip";
  p.animSpeed = 0.5;
  // Nine frames at 0.5 carry the position past the strip's end, and halves are exact in binary, so
  // no rounding builds up.
  for (int i = 0; i < 9; ++i) world.advance();
  EXPECT_DOUBLE_EQ(p.frame, 0.5);  // 4.5 wraps over 4 frames
}

}  // namespace
}  // namespace delve
