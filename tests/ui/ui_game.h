// A game past its start-up cover with the screen positions of the tab bar, panel 1 and the popup,
// so that interface tests press where a player would.
#pragma once

#include "economy/ore_market.h"
#include "support/test_game.h"

namespace delve::testing {

namespace screen {
inline constexpr double kTabY = 1230;
inline double tabX(int tab) {
  return 72 + 144 * (tab - 1);
}
inline constexpr double kSellX = 633, kLockX = 496;
// The middle of a row's buttons when panel 1 stands at `panelY`.
inline double rowY(double panelY, int tier) {
  return panelY + kOreRows[tier - 1].buttons + 50;
}
inline constexpr double kFixedRowMid = 599;
inline double fixedRowX(int index) {
  return kFixedRow[index].x + 58;
}
inline constexpr double kSellAllX = 611;
inline constexpr double kBattleX = 300, kBattleY = 260;
inline constexpr double kOkX = 360, kConfirmX = 236, kCancelX = 484, kPopupButtonY = 771;
inline constexpr double kMenuX = 680, kMenuY = 135, kSaveX = 610, kSaveY = 135;
}  // namespace screen

class UiGame : public TestGame {
 public:
  // Input opens at frame 90, when the start-up cover goes. `prepare` runs before start-up.
  explicit UiGame(const std::function<void(TestGame&)>& prepare = {}) : TestGame(prepare) { runThrough(91); }

  Object* panel(int n) { return world().find("scroll" + std::to_string(n) + "_"); }
  double panelY(int n = 1) { return panel(n)->y; }

  // A tab tap, then the frame in which the switch takes effect.
  void switchTab(int tab) {
    tap(screen::tabX(tab), screen::kTabY);
    frame();
  }
  // Press, one frame per step of the finger to y1, then release there.
  void slide(double x, double y0, double y1, int steps) {
    game().press(x, y0);
    frame();
    for (int i = 1; i <= steps; ++i) {
      game().drag(x, y0 + (y1 - y0) * i / steps);
      frame();
    }
    game().release(x, y1);
    frame();
  }
  // A slow drag: the finger rests before it lifts, so the list does not coast afterwards.
  void dragAndRest(double x, double y0, double y1) {
    game().press(x, y0);
    frame();
    game().drag(x, y1);
    frame();
    frame();
    game().release(x, y1);
    frame();
  }
  // Chooses a lot size by its fixed-row button (0: 1, 1: 10, 2: 100, 3: 1000).
  void chooseLot(int index) { tap(screen::fixedRowX(index), screen::kFixedRowMid); }
  void sellAll() { tap(screen::kSellAllX, screen::kFixedRowMid); }
  // A still tap in the middle of the live control of this kind (it must be on screen).
  void tapControl(std::string_view kind) {
    Object* o = world().find(kind);
    ASSERT_NE(o, nullptr) << kind;
    const auto area = o->hitArea();
    ASSERT_TRUE(area.has_value()) << kind;
    tap(area->x + area->w / 2, area->y + area->h / 2);
  }
};

}  // namespace delve::testing
