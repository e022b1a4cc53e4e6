// The menu board over the battle scene and what opens from it: the statistics screen, the
// tutorial, the sound switch, the two outside pages, the leaderboards and the rebirth's question.
// The board and all on it stay inside the battle scene (y 100..490), clear of the menu and save
// buttons: menu buttons do not set `overlap` and every object under the finger receives a release,
// so a menu button must never lie over a panel's list button.
#pragma once

#include <string_view>

#include "core/game_object.h"
#include "core/kinds.h"
#include "ui/screen.h"

namespace delve {

// One button of the board's 3 x 3 grid (the last row holds only the tutorial).
struct MenuItemRow {
  std::string_view kind;
  std::string_view picture;
  int column, row;
  void (*act)(Screen& screen, Object& button);
};

// One line of the statistics screen: the stat, the value above which it reads with a plus sign,
// whether it shows as the difference from 100, and its texts.
struct StatLineRow {
  int stat;
  double threshold;
  bool fromHundred;
  std::string_view plusLabel, label, ending;
  int column, row;
};

// The board and the statistics screen's places.
inline constexpr double kBoardX = 360, kBoardY = 330;
inline constexpr double kCloseX = 684, kCloseY = 196;
inline constexpr double kMenuColumnX[] = {140, 360, 580};
inline constexpr double kMenuRowY[] = {266, 348, 430};
inline constexpr double kStatColumnX[] = {40, 380};
inline constexpr double kStatTop = 240, kStatLineStep = 34;
inline constexpr double kTutorialX = 360, kTutorialY = 615, kTutorialOkY = 1040;
inline constexpr int kTutorialPages = 6;

extern const MenuItemRow kMenuItems[7];
extern const StatLineRow kStatLines[10];

// The text of a statistics line for the current stat table.
std::string statLineText(const StatLineRow& row, const Wp1& wp1);
// The income line of the statistics screen.
std::string incomeLineText(const Wp1& wp1);

// `menupopup`: the board, a picture with no behaviour.
class MenuBoard : public GameObject {
 public:
  explicit MenuBoard(GameContext& c) : GameObject(c, kinds::menupopup) {}
  void onCreate() override;
};

// `close`: closes the board with whatever stands on it.
class MenuClose : public GameObject {
 public:
  explicit MenuClose(GameContext& c) : GameObject(c, kinds::close) {}
  void onCreate() override;
  void onRelease(const Touch&) override;
};

// `statb`, `rankb`, `faceb`, `resetb`, `soundb`, `errorb`, `tutob`.
class MenuItem : public GameObject {
 public:
  MenuItem(Screen& s, const MenuItemRow& r) : GameObject(s.context, r.kind), screen(s), row(r) {}
  void onCreate() override;
  void onRelease(const Touch&) override;

  Screen& screen;
  const MenuItemRow& row;
};

// `statdraw`: the statistics screen, drawn from the live stats every frame.
class StatScreen : public GameObject {
 public:
  explicit StatScreen(GameContext& c) : GameObject(c, kinds::statdraw) {}
  void onCreate() override;
  void onDraw(Canvas& canvas) override;
};

// `tuto`: the tutorial page, over a dimmed screen.
class TutorialPage : public GameObject {
 public:
  explicit TutorialPage(GameContext& c) : GameObject(c, kinds::tuto) {}
  void onCreate() override;
  void onDraw(Canvas& canvas) override;
  // Shows page n (0 is the first).
  void show(int page);

  double tutonumber = 0;
};

// `accept8`: the tutorial's OK. It checks nothing: any release over it turns the page.
class TutorialOk : public GameObject {
 public:
  explicit TutorialOk(GameContext& c) : GameObject(c, kinds::accept8) {}
  void onCreate() override;
  void onRelease(const Touch&) override;
};

// Opens the board with its seven buttons.
void openMenu(Screen& screen);
// Removes the board, its buttons and the statistics screen, and opens the battle area again.
void closeMenu(GameContext& context);

}  // namespace delve
