// The fixed pieces of the main screen that no handler creates or removes.
#pragma once

#include "core/game_object.h"

namespace delve {

// One row per tab: its kind, its picture and its place on the tab bar.
struct TabRow {
  const char* kind;
  const char* picture;
  double x;
};
inline constexpr TabRow kTabRows[] = {
    {.kind = "pickax", .picture = "tab_pickax", .x = 0},
    {.kind = "clothes", .picture = "tab_clothes", .x = 144},
    {.kind = "booty", .picture = "tab_booty", .x = 288},
    {.kind = "quest", .picture = "tab_quest", .x = 432},
    {.kind = "cashshop", .picture = "tab_cashshop", .x = 576},
};

// Tab button 1..5 of the tab bar. A switch runs on the next frame: the closing handlers of all five
// panels are timers 1..5 of `pickax`, each tab's opening handler its timer 10.
class TabButton : public GameObject {
 public:
  static constexpr int kOpenTimer = 10;

  TabButton(GameContext& c, int number) : GameObject(c, kTabRows[number - 1].kind), number(number) {}
  void onCreate() override;
  bool fixedControl() const override { return true; }
  void onPress(const Touch&) override;
  void onRelease(const Touch& touch) override;
  void onTimer(int n) override;
  void onDraw(Canvas& canvas) override;

  const int number;
};

// `object37`: the HUD strip under the battle area (and the banner strip above it). No action.
class HudStrip : public GameObject {
 public:
  explicit HudStrip(GameContext& c) : GameObject(c, "object37") {}
  void onCreate() override;
  bool fixedControl() const override { return true; }
  void onPress(const Touch&) override { press().overlap = 1; }
  void onDraw(Canvas& canvas) override;
};

// `menu`: opens the menu board.
class MenuButton : public GameObject {
 public:
  explicit MenuButton(GameContext& c) : GameObject(c, "menu") {}
  void onCreate() override;
};

// `selfsave`: saves on demand and shows its saving picture for 20 frames.
class SaveButton : public GameObject {
 public:
  explicit SaveButton(GameContext& c) : GameObject(c, "selfsave") {}
  void onCreate() override;
  bool fixedControl() const override { return true; }
  void onPress(const Touch&) override;
  void onRelease(const Touch&) override;
  void onTimer(int) override;

  double saving = 0;
};

// Creates the tab bar, the HUD strip, the menu and save buttons.
void createMainScreen(GameContext& context);

}  // namespace delve
