/*
 * Creates and runs the fixed controls around the panels. A tab's release does not switch panels
 * itself: it changes roomnumber at once and leaves the closing and opening to timers one frame
 * later. The save button shows its saving picture until a timer ends it, or until onStep sees that
 * the write failed.
 */
#include "ui/main_screen.h"

#include "core/depths.h"
#include "core/sounds.h"
#include "ui/input_rules.h"
#include "ui/menu.h"
#include "ui/panels.h"

namespace delve {

void TabButton::onCreate() {
  x = kTabRows[number - 1].x;
  y = kTabBarY;
  sprite = kTabRows[number - 1].picture;
  // The panel that func opened at start-up has its tab in front from the first frame.
  depth = func().roomnumber == number ? depths::kFrontTab : depths::kTabs;
}

void TabButton::onPress(const Touch&) {
  press().overlap = 1;
}

void TabButton::onRelease(const Touch& touch) {
  if (!fixedControlTap(context(), touch)) return;
  Func& f = func();
  if (f.roomnumber == number) return;
  // Tab 1 does the closing for every tab, with the old panel's number as the timer's number. From
  // panel 2 to 4, tab 1 gets timer 2 and tab 4 gets kOpenTimer. This must read roomnumber before
  // it is overwritten below.
  if (Object* first = world().find(kinds::tab[1])) first->setTimer(static_cast<int>(f.roomnumber), 1);
  setTimer(kOpenTimer, 1);
  f.roomnumber = number;
}

void TabButton::onTimer(int n) {
  // Tab 1 can receive both sorts of timer, so kOpenTimer must stay outside 1 to kPanelCount.
  if (n == kOpenTimer) {
    openPanel(screen, number);
    depth = depths::kFrontTab;
  } else if (n >= 1 && n <= kPanelCount) {
    closePanel(context(), n);
  }
}

void TabButton::onDraw(Canvas& canvas) {
  // The depth doubles as the selected flag: the tab in front shows picture 1.
  canvas.sprite(sprite, depth == depths::kFrontTab ? 1 : 0, x, y);
}

void HudStrip::onCreate() {
  x = 0;
  y = 490;
  sprite = "object37_";
  depth = depths::kHudStrip;
}

void HudStrip::onDraw(Canvas& canvas) {
  canvas.sprite("banner_strip", 0, 0, 0);
  canvas.sprite(sprite, 0, x, y);
}

void MenuButton::onCreate() {
  x = 650;
  y = 105;
  sprite = "menu_";
  depth = depths::kTopButtons;
}

void MenuButton::onRelease(const Touch&) {
  if (wp1().onpopup == 0 && wp1().menuup == 0) openMenu(screen);
}

void SaveButton::onCreate() {
  x = 580;
  y = 105;
  sprite = "save_";
  depth = depths::kTopButtons;
}

void SaveButton::onPress(const Touch&) {
  press().overlap = 1;
  press().aboveoverlap = 1;
}

void SaveButton::onRelease(const Touch&) {
  if (saving != 0) return;
  requestSave(context());
  sprite = "saving_";
  setTimer(kSavingTimer, 20);
  saving = 1;
  writesWhenAsked_ = context().saveFile.writes();
}

void SaveButton::onStep() {
  const SaveFile& save = context().saveFile;
  // Until the write count passes the one noted at the release, the result is not known yet.
  if (!writesWhenAsked_ || save.writes() <= *writesWhenAsked_) return;
  writesWhenAsked_.reset();
  // After a good write the timer is left to restore the button; a failed one restores it at once,
  // with a sound.
  if (save.lastWriteDone()) return;
  clearTimer(kSavingTimer);
  sprite = "save_";
  saving = 0;
  play(sounds::kCancel);
}

void SaveButton::onTimer(int) {
  sprite = "save_";
  saving = 0;
}

void createMainScreen(Screen& screen) {
  World& world = screen.context.world;
  for (int n = 1; n <= kPanelCount; ++n) world.create<TabButton>(screen, n);
  world.create<MenuButton>(screen);
  world.create<SaveButton>(screen.context);
  world.create<HudStrip>(screen.context);
}

}  // namespace delve
