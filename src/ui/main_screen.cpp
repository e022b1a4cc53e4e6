#include "ui/main_screen.h"

#include "battle/battle_area.h"
#include "core/depths.h"

namespace delve {

void TabButton::onCreate() {
  x = kTabRows[number - 1].x;
  y = 1180;
  sprite = kTabRows[number - 1].picture;
  depth = depths::kTabs;
}

void TabButton::onPress(const Touch&) { press().overlap = 1; }

void TabButton::onDraw(Canvas& canvas) {
  canvas.sprite(sprite, func().roomnumber == number ? 1 : 0, x, y);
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

void SaveButton::onCreate() {
  x = 580;
  y = 105;
  sprite = "save_";
  depth = depths::kTopButtons;
}

void SaveButton::onPress(const Touch&) {
  press().overlap = 1;
  if (auto* above = world().find<BattleArea>()) above->aboveoverlap = 1;
}

void SaveButton::onRelease(const Touch&) {
  if (saving != 0) return;
  requestSave(context());
  sprite = "saving_";
  setTimer(0, 20);
  saving = 1;
}

void SaveButton::onTimer(int) {
  sprite = "save_";
  saving = 0;
}

void createMainScreen(GameContext& context) {
  World& world = context.world;
  for (int n = 1; n <= 5; ++n) world.create<TabButton>(context, n);
  world.create<MenuButton>(context);
  world.create<SaveButton>(context);
  world.create<HudStrip>(context);
}

}  // namespace delve
