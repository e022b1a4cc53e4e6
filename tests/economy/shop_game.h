// A game past its start-up cover with panel 5 open, and taps on its rows where a player would press:
// the list is dragged until the row's button shows whole, then the button is tapped.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/timers.h"
#include "economy/shop.h"
#include "ui/ui_game.h"

namespace delve::testing {

namespace screen {
inline constexpr double kShopButtonMidX = kShopButtonX + 60;
// The middle of row r's button when panel 5 stands at `panelY`.
inline double shopButtonY(double panelY, int row) {
  return panelY + shopRowTop(row) + kShopButtonDown + 50;
}
}  // namespace screen

class ShopGame : public UiGame {
 public:
  explicit ShopGame(const std::function<void(TestGame&)>& prepare = {}) : UiGame(prepare) { switchTab(5); }

  double shopY() { return panelY(5); }

  // Drags the list, never further than it stays under the finger, until row r's button shows whole.
  void showRow(int row) {
    const Rect list = dynamic_cast<Panel&>(*panel(5)).listRegion();
    for (int drags = 0; drags < 6; ++drags) {
      const double top = shopY() + shopRowTop(row) + kShopButtonDown;
      if (top >= list.y && top + 100 <= list.y + list.h) return;
      const double wanted = std::clamp(700 - (shopRowTop(row) + kShopButtonDown), -808.0, 540.0);
      const double by = std::clamp(wanted - shopY(), -560.0, 560.0);
      const double from = by < 0 ? 1170 : 560;
      dragAndRest(360, from, from + by);
    }
    ADD_FAILURE() << "row " << row << " never came into view";
  }
  // A still tap on row r's button, in view.
  void tapRow(int row) {
    showRow(row);
    tap(screen::kShopButtonMidX, screen::shopButtonY(shopY(), row));
  }

  // Line i (0..2) of row r as drawn in the last frame, or null when it is not drawn.
  const DrawnText* rowLine(int row, int i) { return textAt(kShopLineX, shopRowTop(row) + kShopLineDown[i]); }
  const DrawnText* rowTitle(int row) { return textAt(kShopTitleX, shopRowTop(row) + kShopTitleDown); }
  std::string rowLineText(int row, int i) {
    const DrawnText* t = rowLine(row, i);
    return t ? t->text : "(none)";
  }

  bool saveRequested() { return world().find(kinds::wp1)->timerSet(wp1timers::kSaveWrite); }
  int popupMessage() { return world().count(kinds::qpopup) == 1 ? int(wp1().popupm) : -1; }
  void closeNotice() { tap(screen::kOkX, screen::kPopupButtonY); }

 private:
  const DrawnText* textAt(double x, double down) { return drawn().textAt(x, shopY() + down); }
};

}  // namespace delve::testing
