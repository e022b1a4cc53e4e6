// The fixed pieces of the main screen that no handler creates or removes.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "core/game_object.h"
#include "core/kinds.h"
#include "ui/screen.h"

namespace delve {

// One row per tab: its picture and its place on the tab bar. Tab n is kinds::tab[n].
struct TabRow {
  std::string_view picture;
  double x;
};
inline constexpr TabRow kTabRows[] = {
    {.picture = "tab_pickax", .x = 0},     {.picture = "tab_clothes", .x = 144},
    {.picture = "tab_booty", .x = 288},    {.picture = "tab_quest", .x = 432},
    {.picture = "tab_cashshop", .x = 576},
};
inline constexpr double kTabBarY = 1180;

// Tab button 1..5 of the tab bar. A switch runs on the next frame: the closing handlers of all five
// panels are timers 1..5 of `pickax`, each tab's opening handler its timer 10.
class TabButton : public GameObject {
 public:
  static constexpr int kOpenTimer = 10;

  TabButton(Screen& s, int n) : GameObject(s.context, kinds::tab[n]), screen(s), number(n) {}
  void onCreate() override;
  bool fixedControl() const override { return true; }
  void onPress(const Touch&) override;
  void onRelease(const Touch& touch) override;
  void onTimer(int n) override;
  void onDraw(Canvas& canvas) override;

  Screen& screen;
  const int number;
};

// `object37`: the HUD strip under the battle area (and the banner strip above it). No action.
class HudStrip : public GameObject {
 public:
  explicit HudStrip(GameContext& c) : GameObject(c, kinds::object37) {}
  void onCreate() override;
  bool fixedControl() const override { return true; }
  void onPress(const Touch&) override { press().overlap = 1; }
  void onDraw(Canvas& canvas) override;
};

// `menu`: opens the menu board.
class MenuButton : public GameObject {
 public:
  explicit MenuButton(Screen& s) : GameObject(s.context, kinds::menu), screen(s) {}
  void onCreate() override;
  void onRelease(const Touch&) override;

  Screen& screen;
};

// `selfsave`: saves on demand and shows its saving picture for 20 frames.
class SaveButton : public GameObject {
 public:
  static constexpr int kSavingTimer = 0;  // how long the saving picture shows

  explicit SaveButton(GameContext& c) : GameObject(c, kinds::selfsave) {}
  void onCreate() override;
  bool fixedControl() const override { return true; }
  void onPress(const Touch&) override;
  void onRelease(const Touch&) override;
  // A save that this button asked for and that failed is not shown as saving.
  void onStep() override;
  void onTimer(int) override;

  double saving = 0;

 private:
  // The save file's count of writes when the press asked for one: the next write is the press's.
  std::optional<std::uint64_t> writesWhenAsked_;
};

// Creates the tab bar, the HUD strip, the menu and save buttons.
void createMainScreen(Screen& screen);

}  // namespace delve
